#!/usr/bin/env python3
"""Keyboard monkey: drives salvero2010 under Xvfb with seeded random but plausible keys.

For each seed the program runs from a fresh copy of the application folder (its own databases, templates
and home folder) on an Xvfb display of its own, and receives keys for MONKEY_SECONDS: menus through F10,
Tab, digits, letters, Enter, Escape, Alt letters, F1, File > Initialise All, printing, the preview and its
export, message boxes answered. Every key is logged with its time, so a finding is replayed by running the
same seed again (`--seeds N` with `--first N`).

A finding is any of:
  - a sanitizer report (AddressSanitizer, UndefinedBehaviorSanitizer) in the program's output;
  - the program ending other than by File > Exit (a signal, or a non-zero status);
  - the main window not answering a _NET_WM_PING within --hang-seconds.
A program that quits normally (File > Exit reached by chance) is started again and the seed goes on.

Exit status: 0 no finding, 1 a finding (its log kept in the output folder), 2 the monkey could not run.
"""

import argparse
import ctypes
import ctypes.util
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from xvfb_display import start_xvfb  # noqa: E402

# ---------------------------------------------------------------------------------------------------------
# A _NET_WM_PING round trip through Xlib: the program's event loop must answer it, so an answer proves the
# main window is still served. Qt answers by sending the message back to the root window with the
# structure-notify mask, which any client selecting that mask on the root receives.

_x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XSetErrorHandler.restype = ctypes.c_void_p

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER.__class__]
_x11.XSetErrorHandler(_ERROR_HANDLER)  # a window gone between search and ping is not the monkey's fault

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class Pinger:
    def __init__(self, display):
        self.dpy = _x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = _x11.XDefaultRootWindow(self.dpy)
        self.protocols = _x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.ping_atom = _x11.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        _x11.XSelectInput(self.dpy, self.root, STRUCTURE_NOTIFY_MASK)
        self.stamp = 1000

    def ping(self, window, timeout):
        """True when `window`'s client answers within `timeout` seconds."""
        self.stamp += 1
        ev = XEvent()
        ev.client.type = CLIENT_MESSAGE
        ev.client.window = window
        ev.client.message_type = self.protocols
        ev.client.format = 32
        ev.client.data[0] = self.ping_atom
        ev.client.data[1] = self.stamp
        ev.client.data[2] = window
        _x11.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(ev))
        _x11.XFlush(self.dpy)
        deadline = time.monotonic() + timeout
        fd = _x11.XConnectionNumber(self.dpy)
        while True:
            while _x11.XPending(self.dpy):
                got = XEvent()
                _x11.XNextEvent(self.dpy, ctypes.byref(got))
                c = got.client
                if (got.type == CLIENT_MESSAGE and c.message_type == self.protocols
                        and c.data[0] == self.ping_atom and c.data[1] == self.stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], min(left, 0.2))

    def close(self):
        _x11.XCloseDisplay(self.dpy)


# ---------------------------------------------------------------------------------------------------------
# Plausible keys. Each action is a list of xdotool key names; the weights keep the program busy with its
# windows (menus, fields, buttons) rather than with any one dialog.

LETTERS = "abcdefghijklmnopqrstuvwxyz"
MENU_LETTERS = "fsotcmlh"  # File, Salvero, Ambrovel, TaxCalcs, Car Calculations, Company House, MS-Calculator, Help


def digits(rng):
    text = str(rng.choice([0, 1, 12, 100, 1500, 12478, 25321, 99999, 250000, 1000000, 99999999]))
    if rng.random() < 0.3:
        text = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 9)))
    if rng.random() < 0.2:
        text += "." + str(rng.randint(0, 99))
    if rng.random() < 0.05:
        text = "-" + text
    keys = [{".": "period", "-": "minus"}.get(ch, ch) for ch in text]
    return keys + (["Tab"] if rng.random() < 0.6 else [])


def word(rng):
    return [rng.choice(LETTERS) for _ in range(rng.randint(1, 6))]


def menu(rng):
    keys = ["F10"]
    if rng.random() < 0.7:
        letter = rng.choice(MENU_LETTERS)
        keys.append(letter)  # opens that menu from the focused menu bar
        if letter == "f":
            # File > Exit (last, and first going up) ends the program; it is reached only now and then,
            # so that each run spends its time in the windows rather than in starting up.
            keys += ["Down"] * rng.choice([0, 0, 0, 1, 1, 2, 3])
        else:
            keys += [rng.choice(["Down", "Up"]) for _ in range(rng.randint(0, 4))]
        keys.append(rng.choice(["Return", "Return", "Return", "Escape", "Right", "Left"]))
    else:
        keys += [rng.choice(["Right", "Left", "Down"]) for _ in range(rng.randint(1, 5))]
        keys.append(rng.choice(["Return", "Escape"]))
    return keys


def initialise_all(rng):
    return ["F10", "f", "i"] + (["Return"] if rng.random() < 0.5 else [])


# The keys from the menu bar to each window the menus open, the payroll run among them, so that every
# window is reached as often as any other.
WINDOW_KEYS = [
    ["s", "m"], ["s", "a"],                          # Salvero
    ["o", "m"], ["o", "a"],                          # Ambrovel
    ["t", "a"], ["t", "m"], ["t", "w"], ["t", "d"],  # TaxCalcs
    ["c", "c"], ["c", "Down", "Return"], ["c", "Down", "Down", "Return"],  # Car Calculations
    ["m"],                                           # Company House
    ["f", "y"],                                      # File > Payroll run…
]


def open_calculator(rng):
    return ["F10"] + rng.choice(WINDOW_KEYS)


def key_names(text):
    names = {"/": "slash", ".": "period", "-": "minus", "_": "underscore", " ": "space"}
    return [names.get(ch, ch) for ch in text]


# In the payroll run, Open… (Alt+O) and a path typed into the file dialog: a payroll, or something that is
# no payroll file at all (a folder, a device that never ends).
def open_payroll_path(rng):
    path = rng.choice(["/dev/zero", "/dev/urandom", "/tmp", "/proc/self/status", "staff.csv", "nothing.csv"])
    return ["alt+o"] + key_names(path) + ["Return"]


def alt_letter(rng):
    # Buttons and labels: Calculate, Print, Preview/Export, Close, Setup, O&K, Yes/No …
    return ["alt+" + rng.choice("cpveoskynrltmaidfgbhuw")]


def preview_and_export(rng):
    keys = ["alt+" + rng.choice("vpe")]
    if rng.random() < 0.5:
        keys += ["ctrl+e"] + word(rng) + [rng.choice(["Return", "Escape"])]
    return keys


ACTIONS = [
    (14, digits),
    (6, word),
    (14, lambda r: [rng_choice(r, ["Tab", "Tab", "Tab", "shift+Tab"])]),
    (7, lambda r: ["Return"]),
    (7, lambda r: ["Escape"]),
    (8, menu),
    (10, alt_letter),
    (2, lambda r: ["F1"]),
    (1, initialise_all),
    (6, open_calculator),
    (1, open_payroll_path),
    (4, preview_and_export),
    (6, lambda r: [rng_choice(r, ["Up", "Down", "Left", "Right", "space", "BackSpace", "Delete", "Home",
                                   "End", "Page_Down", "Page_Up"])]),
    (2, lambda r: [rng_choice(r, ["ctrl+Tab", "ctrl+shift+Tab", "ctrl+F6", "ctrl+a", "ctrl+c", "ctrl+v",
                                   "ctrl+z", "ctrl+plus", "ctrl+minus"])]),
    (3, lambda r: [rng_choice(r, ["y", "n", "alt+y", "alt+n", "Return", "Escape"])]),  # a message box
]


def rng_choice(rng, items):
    return rng.choice(items)


def next_action(rng):
    total = sum(w for w, _ in ACTIONS)
    pick = rng.uniform(0, total)
    for weight, make in ACTIONS:
        pick -= weight
        if pick <= 0:
            return make(rng)
    return ACTIONS[-1][1](rng)


# ---------------------------------------------------------------------------------------------------------

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                   "SUMMARY: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")


class Run:
    """One seed: a display, an application folder and the program, with a log of every key."""

    def __init__(self, args, seed, out_dir):
        self.args = args
        self.seed = seed
        self.work = tempfile.mkdtemp(prefix="salvero-monkey-%d-" % seed)
        self.log_path = os.path.join(out_dir, "seed-%d.log" % seed)
        self.log = open(self.log_path, "w", buffering=1)
        self.xvfb = None
        self.proc = None
        self.display = None
        self.pinger = None
        self.started = time.monotonic()

    def note(self, text):
        self.log.write("%9.3f %s\n" % (time.monotonic() - self.started, text))

    def start_display(self):
        self.xvfb, self.display = start_xvfb()
        self.pinger = Pinger(self.display)

    def start_program(self):
        app = os.path.join(self.work, "app")
        if not os.path.isdir(app):
            shutil.copytree(self.args.app_dir, app, symlinks=False)
        home = os.path.join(self.work, "home")
        os.makedirs(home, exist_ok=True)
        # A payroll for the payroll run's Open… to find where its file dialog starts.
        for folder in (home, os.path.join(home, "Documents")):
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "staff.csv"), "w", encoding="utf-8") as staff:
                staff.write("id;Name;Age;Rem;Trav;Med\r\nE1;Thandi Mokoena;35;18500;3000;0\r\n"
                            "E2;Pieter de Wet;67;42000;0;1500\r\nE3;Typing Error;40;18 5OO;0;0\r\n")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.san_prefix = os.path.join(self.work, "sanitizer")
        env = dict(os.environ)
        env.update({
            "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_DATA_HOME": os.path.join(home, ".local"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"), "PATH": "/usr/bin:/bin",
            # Leaks of a program stopped by the monkey are not findings; everything else stops it at once.
            # Reports go to the program's output, kept with the finding, each with its stack.
            "ASAN_OPTIONS": "detect_leaks=0:halt_on_error=1:abort_on_error=0:fast_unwind_on_fatal=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        })
        env.pop("WAYLAND_DISPLAY", None)
        self.output = open(os.path.join(self.work, "program-output.txt"), "ab")
        self.proc = subprocess.Popen([os.path.join(app, "salvero2010")], cwd=home, env=env,
                                     stdout=self.output, stderr=subprocess.STDOUT, start_new_session=True)
        self.note("started salvero2010, pid %d, display %s" % (self.proc.pid, self.display))
        self.main_window = None
        deadline = time.monotonic() + self.args.start_seconds
        while time.monotonic() < deadline and self.proc.poll() is None:
            found = self.xdotool(["search", "--onlyvisible", "--pid", str(self.proc.pid),
                                  "--name", "^Salvero 2010$"], capture=True)
            if found:
                self.main_window = int(found.split()[0])
                break
            time.sleep(0.5)
        if self.main_window is None:
            return "the main window did not appear within %d s" % self.args.start_seconds
        self.note("main window 0x%x" % self.main_window)
        return None

    def xdotool(self, arguments, capture=False):
        try:
            done = subprocess.run(["xdotool"] + arguments, env=dict(os.environ, DISPLAY=self.display),
                                  stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=30)
        except subprocess.TimeoutExpired:
            return ""
        return done.stdout.decode() if capture else ""

    def focus_program(self):
        # Without a window manager nothing gives a new top-level window (a dialog, the preview, the help)
        # the keyboard: hand it to the program's newest visible window, as a desktop would.
        found = self.xdotool(["search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", "."],
                             capture=True).split()
        if not found:
            return
        focused = self.xdotool(["getwindowfocus", "-f"], capture=True).strip()
        if focused == found[-1]:  # the search lists the windows bottom to top
            return
        self.note("focus to window %s (was %s)" % (found[-1], focused or "none"))
        self.xdotool(["windowfocus", found[-1]])

    def sanitizer_report(self):
        texts = []
        folder = os.path.dirname(self.san_prefix)
        for name in sorted(os.listdir(folder)):
            if name.startswith("sanitizer"):
                with open(os.path.join(folder, name), errors="replace") as f:
                    texts.append(f.read())
        with open(os.path.join(self.work, "program-output.txt"), errors="replace") as f:
            output = f.read()
        if any(mark in output for mark in SANITIZER_MARKS):
            texts.append(output)
        return "\n".join(t for t in texts if t.strip())

    def stop_program(self):
        if self.proc and self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()

    def finish(self):
        self.stop_program()
        if self.pinger:
            self.pinger.close()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        self.log.close()

    def run(self):
        """None when the seed ran its time, else the finding in words."""
        rng = random.Random(self.seed)
        self.start_display()
        problem = self.start_program()
        if problem:
            return problem
        end = time.monotonic() + self.args.seconds
        next_check = time.monotonic() + self.args.check_seconds
        keys = 0
        while time.monotonic() < end:
            for key in next_action(rng):
                self.note("key " + key)
                self.xdotool(["key", "--clearmodifiers", key])
                keys += 1
                time.sleep(rng.uniform(0.01, self.args.max_delay))
            finding = self.check(force=time.monotonic() >= next_check)
            if finding == "restart":
                problem = self.start_program()
                if problem:
                    return problem
                continue
            if finding:
                return finding
            if time.monotonic() >= next_check:
                next_check = time.monotonic() + self.args.check_seconds
            self.focus_program()
        self.note("ran %d keys with no finding" % keys)
        finding = self.check(force=True)
        return None if finding in (None, "restart") else finding

    def check(self, force):
        status = self.proc.poll()
        report = self.sanitizer_report()
        if report:
            self.stop_program()
            return "a sanitizer report:\n" + report
        if status is not None:
            if status == 0:
                self.note("the program quit normally (File > Exit); started again")
                return "restart"
            return "the program ended with %s" % (
                "signal %d" % -status if status < 0 else "status %d" % status)
        if force:
            started = time.monotonic()
            if not self.pinger.ping(self.main_window, self.args.hang_seconds):
                # A dead main window (the program quit between checks) is not a hang.
                if self.proc.poll() is not None:
                    return self.check(force=False)
                return "the main window did not answer for %d s" % self.args.hang_seconds
            self.note("ping answered in %.3f s" % (time.monotonic() - started))
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app-dir", required=True, help="the application folder of the sanitized build")
    parser.add_argument("--out", required=True, help="folder for the key logs and findings")
    parser.add_argument("--seconds", type=float, default=float(os.environ.get("MONKEY_SECONDS", 240)))
    parser.add_argument("--seeds", type=int, default=int(os.environ.get("MONKEY_SEEDS", 1)))
    parser.add_argument("--first", type=int, default=int(os.environ.get("MONKEY_FIRST_SEED", 1)))
    parser.add_argument("--hang-seconds", type=float, default=30)
    parser.add_argument("--check-seconds", type=float, default=3)
    parser.add_argument("--start-seconds", type=float, default=60)
    parser.add_argument("--max-delay", type=float, default=0.12)
    parser.add_argument("--keep", action="store_true", help="keep each seed's working folder")
    args = parser.parse_args()

    if not os.path.isfile(os.path.join(args.app_dir, "salvero2010")):
        print("monkey: no program in %s: build the monkey preset first" % args.app_dir, file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))  # stopped: the run's finish() still cleans up
    findings = 0
    for seed in range(args.first, args.first + args.seeds):
        run = Run(args, seed, args.out)
        print("monkey: seed %d, %g s, key log %s" % (seed, args.seconds, run.log_path), flush=True)
        try:
            finding = run.run()
        except RuntimeError as error:
            print("monkey: seed %d could not run: %s" % (seed, error), file=sys.stderr)
            return 2
        finally:
            run.finish()  # the program and its display end with the run, however it ends
        if finding:
            findings += 1
            report = os.path.join(args.out, "finding-seed-%d.txt" % seed)
            with open(report, "w") as f:
                f.write(finding + "\n")
            kept = os.path.join(args.out, "seed-%d-folder" % seed)
            shutil.rmtree(kept, ignore_errors=True)
            shutil.copytree(run.work, kept, ignore=shutil.ignore_patterns("salvero2010", "salvero-calc",
                                                                           "salvero-dbsetup"))
            print("monkey: FINDING, seed %d: %s (report %s, keys %s)" % (
                seed, finding.splitlines()[0], report, run.log_path), flush=True)
        else:
            print("monkey: seed %d: no finding" % seed, flush=True)
        if not args.keep:
            shutil.rmtree(run.work, ignore_errors=True)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
