#!/usr/bin/python3
# Prints the fields of a running program as AT-SPI gives them to a screen reader: role, spoken name and
# whether it is read-only. Used by screen-reader-view.sh.
import sys
import time

import pyatspi

FIELD_ROLES = ("text", "check box", "radio button", "combo box", "spin button")


def find_application(name, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.5)
    return None


def fields(node, found):
    try:
        role = node.getRoleName()
    except Exception:
        return
    if role in FIELD_ROLES:
        states = node.getState()
        read_only = role == "text" and not states.contains(pyatspi.STATE_EDITABLE)
        found.append((role, node.name, "read-only" if read_only else ""))
    for i in range(node.childCount):
        try:
            fields(node.getChildAtIndex(i), found)
        except Exception:
            pass


application = find_application(sys.argv[1] if len(sys.argv) > 1 else "Salvero 2010")
if application is None:
    print("the program is not on the accessibility bus")
    sys.exit(1)
found = []
fields(application, found)
for role, name, read_only in found:
    print(f"{role:12} | {name!r} {read_only}")
print(f"{len(found)} fields, {sum(1 for f in found if not f[1].strip())} unnamed")
