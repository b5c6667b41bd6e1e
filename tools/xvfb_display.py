"""An Xvfb server on a free display number, for the programs that drive salvero2010 under X (the keyboard
monkey, the start-up benchmark)."""

import os
import select
import subprocess


def start_xvfb(timeout=20):
    """Starts Xvfb (1280x1024, 24 bits, no TCP) and returns (process, display name such as ":3")."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    ready, _, _ = select.select([read_fd], [], [], timeout)
    if ready:
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_fd)
    if not number.strip():
        proc.kill()
        proc.wait()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number.decode().strip()
