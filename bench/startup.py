#!/usr/bin/env python3
"""Times the program as a user waits for it, from outside, under an Xvfb display of its own.

    bench/startup.py BUILD_FOLDER [--runs N]

The program runs with SALVERO_TIMING=1, which makes it write a line at each first frame of its main window,
of a child window and of a report preview (src/shell/TimingProbe.h), stamped with CLOCK_MONOTONIC, the clock
read here as well. Measured, each as the median of --runs runs:
  - start-up, warm: launch to the main window's first frame, with the program's files in the page cache;
  - start-up, cold: the same after dropping the page cache (only as root: `echo 3 > drop_caches`);
  - start-up to the About box: launch to the first frame of the About box shown at start-up (warm), which
    the program makes once the main window's first frame is on the screen;
  - opening each calculator window: its menu key pressed to the window's first frame, every window opened
    for the first time in a fresh start of the program (and left open);
  - a preview: "View/Export report" pressed in the Daily tax check window to the preview's first frame.
Each run uses a fresh copy of the application folder (started once before the timed runs, as a user's
folder is after the first start) and a home folder of its own. Keys are typed with xdotool.
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xvfb_display import start_xvfb  # noqa: E402

# Each calculator window: the keys that open it from the main window, and its window's object name. F10
# opens the first menu (File); each Right opens the next one.
def _menu(index, *item):
    return ["F10"] + ["Right"] * index + list(item)


WINDOWS = [
    ("Salvero monthly", _menu(1, "m"), "frmSalveroMon"),
    ("Salvero annual", _menu(1, "a"), "frmSalveroAnn"),
    ("Ambrovel monthly", _menu(2, "m"), "frmAmbrovelMon"),
    ("Ambrovel annual", _menu(2, "a"), "frmAmbrovelAnn"),
    ("Tax check annual", _menu(3, "a"), "frmAnnual"),
    ("Tax check monthly", _menu(3, "m"), "frmMonthly"),
    ("Tax check weekly", _menu(3, "w"), "frmWeekly"),
    ("Tax check daily", _menu(3, "d"), "frmDaily"),
    ("Company car", _menu(4, "c"), "frmCompCar"),
    ("Travel allowance", _menu(4, "Down", "Return"), "frmCarAll1"),
    ("Car comparison", _menu(4, "Down", "Down", "Return"), "frmCarComparison"),
    ("Company house", _menu(5, "Return"), "frmCompHouse"),
]

TARGETS_MS = {"warm": 200, "cold": 600, "window": 50, "preview": 200}
# This benchmark's medians on the release build before the start-up was reworked (the printer made at the
# first start, the About box before the first frame), on the same machine, two rounds of five runs.
BEFORE = {"warm": "86-92 ms", "about": "91-98 ms", "cold": "152-209 ms", "window": "9-21 ms",
          "preview": "55-59 ms"}


class Display:
    """An Xvfb server on a free display number."""

    def __init__(self):
        self.proc, self.name = start_xvfb()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Program:
    """One start of the program, with its timing lines read as they come."""

    def __init__(self, app, home, display):
        env = dict(os.environ)
        for k in ("WAYLAND_DISPLAY", "SESSION_MANAGER"):
            env.pop(k, None)
        env.update({
            "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "HOME": home, "SALVERO_TIMING": "1",
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"), "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        })
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.display = display
        self.started = time.monotonic() * 1000.0
        self.proc = subprocess.Popen([os.path.join(app, "salvero2010")], cwd=home, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.buffer = b""

    def wait_for(self, what, name=None, timeout=30.0):
        """The (stamp, ms since the last key) of the next timing line of that kind."""
        end = time.monotonic() + timeout
        fd = self.proc.stderr.fileno()
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                parts = line.decode(errors="replace").split()
                if len(parts) == 5 and parts[0] == "salvero-timing:" and parts[1] == what and \
                        (name is None or parts[2] == name):
                    return float(parts[3]), float(parts[4])
            left = end - time.monotonic()
            if left <= 0:
                raise RuntimeError("no '%s %s' from the program within %g s" % (what, name or "", timeout))
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    raise RuntimeError("the program ended (status %s) before '%s %s'"
                                       % (self.proc.wait(), what, name or ""))
                self.buffer += chunk

    def keys(self, *keys):
        env = dict(os.environ, DISPLAY=self.display)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", "."],
                               env=env, capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], env=env, capture_output=True)
        subprocess.run(["xdotool", "key", "--delay", "20", "--clearmodifiers"] + list(keys), env=env, check=True,
                       capture_output=True)

    def settle(self, seconds=0.3):
        """Lets the program finish what the last keys started (timing lines are kept for later reads)."""
        time.sleep(seconds)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def open_window(program, keys, name, tries=3):
    """Ms from the last key to the window's first frame. A key lost to a busy or just-opened window (the
    About box, the help notice at a full five minutes) is typed again after Escape."""
    for attempt in range(tries):
        program.keys(*keys)
        try:
            return program.wait_for("window", name, timeout=10)[1]
        except RuntimeError:
            if attempt == tries - 1:
                raise
            program.keys("Escape", "Escape")
            program.settle(1.0)


def open_preview(program, tries=3):
    """Ms from "View/Export report" pressed in the Daily tax check window (the active window) to the preview's
    first frame, tried again after Escape when a key was lost."""
    for attempt in range(tries):
        program.keys("alt+p")  # Print: the print panel
        program.settle()
        program.keys("alt+v")  # View/Export report
        try:
            return program.wait_for("preview", timeout=15)[1]
        except RuntimeError:
            if attempt == tries - 1:
                raise
            program.keys("Escape", "Escape")
            program.settle(1.0)


def can_drop_caches():
    return os.geteuid() == 0 and os.access("/proc/sys/vm/drop_caches", os.W_OK)


def drop_caches():
    os.sync()
    try:
        with open("/proc/sys/vm/drop_caches", "w") as f:
            f.write("3\n")
        return True
    except OSError:
        return False


def fresh_folder(app_dir, work, n):
    folder = os.path.join(work, "run-%d" % n)
    app = os.path.join(folder, "app")
    shutil.copytree(app_dir, app, symlinks=False)
    home = os.path.join(folder, "home")
    os.makedirs(home)
    return app, home


def median_line(label, values, target, before=None):
    if not values:
        print("%-34s %s" % (label, "not measured"))
        return
    med = statistics.median(values)
    was = "" if before is None else "   before %s" % before
    mark = "" if target is None else ("  (target < %d ms: %s)" % (target, "met" if med < target else "MISSED"))
    print("%-34s median %7.1f ms   min %7.1f   max %7.1f   runs %d%s%s"
          % (label, med, min(values), max(values), len(values), was, mark), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="build folder (its app/ folder holds the program)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-cold", action="store_true", help="leave out the cold start-ups")
    args = parser.parse_args()
    app_dir = os.path.join(args.build, "app")
    if not os.access(os.path.join(app_dir, "salvero2010"), os.X_OK):
        print("startup: no program in %s" % app_dir, file=sys.stderr)
        return 2
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("startup: %s is needed (make bench installs it)" % tool, file=sys.stderr)
            return 2

    work = tempfile.mkdtemp(prefix="salvero-startup-")
    display = Display()
    warm, about, cold, preview = [], [], [], []
    opened = {name: [] for name, _, _ in WINDOWS}
    try:
        for n in range(args.runs):
            app, home = fresh_folder(app_dir, work, n)
            # The first start makes the user's databases; a user waits for that once, not at every start.
            first = Program(app, home, display.name)
            first.wait_for("main")
            first.settle(1.0)
            first.stop()

            program = Program(app, home, display.name)
            stamp, _ = program.wait_for("main")
            warm.append(stamp - program.started)
            stamp, _ = program.wait_for("window", "frmAbout")  # shown at start-up in a fresh folder
            about.append(stamp - program.started)
            program.keys("Escape")  # the About box (or the help notice, when it has the focus)
            program.settle()
            for label, keys, name in WINDOWS:
                opened[label].append(open_window(program, keys, name))
                program.settle()
            program.stop()

            # The preview from a Daily window just opened (its first field has the focus).
            program = Program(app, home, display.name)
            program.wait_for("main")
            program.wait_for("window", "frmAbout")
            program.keys("Escape")
            program.settle()
            open_window(program, _menu(3, "d"), "frmDaily")
            program.settle()
            preview.append(open_preview(program))
            program.stop()

            if not args.no_cold and can_drop_caches() and drop_caches():
                program = Program(app, home, display.name)
                stamp, _ = program.wait_for("main", timeout=60)
                cold.append(stamp - program.started)
                program.stop()
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)

    print("Salvero 2010 under Xvfb (%s), medians of %d runs" % (os.path.abspath(app_dir), args.runs))
    median_line("start-up to first frame, warm", warm, TARGETS_MS["warm"], BEFORE["warm"])
    median_line("start-up to the About box, warm", about, TARGETS_MS["warm"], BEFORE["about"])
    if cold:
        median_line("start-up to first frame, cold", cold, TARGETS_MS["cold"], BEFORE["cold"])
    else:
        print("%-34s not measured (dropping the page cache needs root)" % "start-up to first frame, cold")
    for label, _, _ in WINDOWS:
        median_line("open " + label, opened[label], TARGETS_MS["window"], BEFORE["window"])
    median_line("preview (Daily tax check)", preview, TARGETS_MS["preview"], BEFORE["preview"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
