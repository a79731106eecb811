"""A client of the accessibility bus, as a screen reader or a test tool uses it: finds the
program, walks its tree, reads and operates it, and listens for its events. Each failed
check prints a line starting with "FAIL"; the exit code is the number of failures.

    client.py walk     the window: names, roles, states, extents, actions and events
    client.py box      the open message box
"""

import statistics
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(ok, what):
    global failures
    if not ok:
        failures += 1
        print("FAIL " + what, flush=True)


def pump(seconds=0.0):
    """Lets the bus deliver what it has (events) for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def until(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    return condition()


def application():
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "showcase":
                return app
        return None
    return until(find, 20)


def walk(node, out):
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out)
    return out


def find(root, role, name):
    return next((n for n in walk(root, []) if n.getRoleName() == role and n.name == name), None)


def label_text(frame):
    label = next((n for n in walk(frame, []) if n.getRoleName() == "label"), None)
    return label.name if label else None


def main_window(app):
    return until(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                               if app.getChildAtIndex(i).getRoleName() == "frame"), None))


def run_walk():
    app = application()
    check(app is not None, "the application is not on the desktop")
    if app is None:
        return
    events = []
    pyatspi.Registry.registerEventListener(events.append, "object:state-changed", "focus:",
                                           "object:property-change:accessible-name")
    frame = main_window(app)
    check(frame is not None and frame.name == "Form1 (Showcase example)", "no frame named as the window")
    nodes = walk(frame, [])
    print("objects: %d" % (len(nodes) + 1), flush=True)
    times = []
    for _ in range(15):
        start = time.perf_counter()
        for n in walk(app, []):
            n.name, n.getRole(), n.getState()
        times.append((time.perf_counter() - start) * 1000)
    print("walk-median-ms: %.1f" % statistics.median(times), flush=True)

    button = find(frame, "push button", "Hello World")
    check(button is not None, "no push button Hello World")
    states = button.getState()
    check(states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SHOWING)
          and states.contains(pyatspi.STATE_FOCUSABLE), "Button1's states")
    x, y, w, h = button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    check(w > 40 and h > 15, "Button1's extents %r" % ((x, y, w, h),))
    at = frame.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.WINDOW_COORDS)
    check(at is not None and at.name == "Hello World", "the object at Button1's centre")
    check(find(frame, "check box", "CheckBox1").getState().contains(pyatspi.STATE_CHECKED), "CheckBox1 checked")
    check(find(frame, "radio button", "None").getState().contains(pyatspi.STATE_CHECKED), "None checked")
    check(find(frame, "menu", "MenuItem1") is not None, "the menu MenuItem1")

    action = button.queryAction()
    check(action.getName(0) == "click", "Button1's action is %r" % action.getName(0))
    check(action.doAction(0), "click on Button1 refused")
    check(until(lambda: label_text(frame) == "Hello World!"), "the label reads %r" % label_text(frame))

    slider = find(frame, "slider", "")
    slider.queryValue().currentValue = 30
    progress = find(frame, "progress bar", "")
    check(until(lambda: progress.queryValue().currentValue == 30),
          "the progress bar reads %r" % progress.queryValue().currentValue)
    check(label_text(frame) == "Value = 30", "the label reads %r" % label_text(frame))

    edit = find(frame, "text", "Edit1")
    text = edit.queryText()
    check(text.getText(0, -1) == "Edit1", "the edit box reads %r" % text.getText(0, -1))
    check(edit.queryEditableText().setTextContents("Spoken"), "setting the text refused")
    check(until(lambda: edit.queryText().getText(0, -1) == "Spoken"), "the edit box's new text")
    check(until(lambda: label_text(frame) == "Spoken"), "the label reads %r" % label_text(frame))

    # A Tab from the keyboard, a check box toggled, and what the label says of it.
    del events[:]
    pyatspi.Registry.generateKeyboardEvent(0xFF09, None, pyatspi.KEY_SYM)
    focused = until(lambda: next((e for e in events if e.type.startswith("object:state-changed:focused")
                                  and e.detail1 == 1), None))
    check(focused is not None, "no focus event for the Tab: %r" % [str(e.type) for e in events])
    check_box = find(frame, "check box", "CheckBox2")
    check(check_box.queryAction().doAction(0), "toggling CheckBox2 refused")
    toggled = until(lambda: next((e for e in events if e.type == "object:state-changed:checked"
                                  and e.source.name == "CheckBox2" and e.detail1 == 1), None))
    check(toggled is not None, "no checked event for CheckBox2")
    named = until(lambda: next((e for e in events if e.type == "object:property-change:accessible-name"
                                and e.source.name == "CheckBox2 is checked"), None))
    check(named is not None, "no name event for the label")


def run_box():
    app = application()
    check(app is not None, "the application is not on the desktop")
    if app is None:
        return
    dialog = until(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                 if app.getChildAtIndex(i).getRoleName() == "dialog"), None))
    check(dialog is not None, "no dialog")
    if dialog is None:
        return
    check(dialog.getState().contains(pyatspi.STATE_MODAL), "the dialog is not modal")
    names = [(n.getRoleName(), n.name) for n in walk(dialog, [])[1:]]
    check(names == [("label", "Hello"), ("push button", "OK")], "the dialog holds %r" % names)
    ok = find(dialog, "push button", "OK")
    check(ok.queryAction().doAction(0), "OK refused")
    check(until(lambda: all(c is None or c.getRoleName() != "dialog"
                            for c in (app.getChildAtIndex(i) for i in range(app.childCount)))),
          "the dialog stays")


if __name__ == "__main__":
    {"walk": run_walk, "box": run_box}[sys.argv[1]]()
    sys.exit(failures)
