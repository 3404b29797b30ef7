# A screen reader's view of one round on a real AT-SPI bus: starts the game,
# listens for notifications that become showing, presses "Start Round", then
# answers wrongly and closes the verdict, so that the six terms are all
# shown and can be compared with what was heard. With ATSPI_EXPECT_BOX set,
# the game first shows one box whose text begins so, closed before the round.
# Exits non-zero on the first broken rule.
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

game = subprocess.Popen([sys.argv[1]])
expect_box = os.environ.get("ATSPI_EXPECT_BOX")
boxes = []  # the texts of the boxes seen before the round
failures = []
heard = []  # (label, name) of each notification as it became showing
phase = "starting"


def fail(text):
    failures.append(text)
    print("atspi: " + text, file=sys.stderr)


def walk(node, out):
    for child in node:
        if child is None:
            continue
        out.append(child)
        walk(child, out)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def active(window):
    return window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)


app = None
notifications = []
controls = {}


def nothing_read_ahead(when):
    for n in notifications:
        if not showing(n) and n.name:
            fail("%s: a hidden notification can be read: %r" % (when, n.name))


def on_showing(event):
    if phase != "round" or not event.detail1:
        return
    try:
        if event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        heard.append((event.source, event.source.name))
        nothing_read_ahead("as %r appeared" % event.source.name)
    except Exception as e:  # an object gone by the time it is asked
        fail("reading a notification: %s" % e)


def step():
    global app, phase, notifications
    if phase == "starting":
        app = find_app()
        if app is None:
            return True
        if expect_box and not boxes:
            if app.childCount < 2 or not active(app.getChildAtIndex(1)):
                return True  # the box comes once the voice has found no service
            texts = []
            walk(app.getChildAtIndex(1), texts)
            boxes.append(" ".join(o.name for o in texts if o.getRole() == pyatspi.ROLE_LABEL and o.name))
            if not boxes[0].startswith(expect_box):
                fail("the box said %r" % boxes[0])
            pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return closes it
            return True
        if app.childCount > 1:
            return True  # a box is still closing
        everything = []
        walk(app, everything)
        notifications = [o for o in everything if o.getRole() == pyatspi.ROLE_NOTIFICATION]
        for o in everything:
            if o.name in ("Start Round", "Answer"):
                controls[o.name] = o
        if len(notifications) != 7 or len(controls) != 2:
            return True  # the window is still being built
        nothing_read_ahead("before the round")
        phase = "round"
        controls["Start Round"].queryAction().doAction(0)
        return True
    if phase == "round":
        if len(heard) < 7:
            return True
        phase = "answer"
        answer = controls["Answer"]
        answer.queryEditableText().setTextContents("99")
        answer.queryComponent().grabFocus()
        pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
        return True
    if phase == "answer":
        # The verdict's box opens beside the window; the terms show once it
        # closes. A key pressed before the window manager has made the box
        # active would go to the game's window, which the box blocks.
        if app.childCount < 2 or not active(app.getChildAtIndex(1)):
            return True
        pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)
        phase = "reveal"
        return True
    if phase == "reveal":
        shown = [n for n in notifications if showing(n) and n.name != "...equal?"]
        if len(shown) < 6:
            return True
        shown.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
        terms = [n.name for n in shown]
        got = [name for _, name in heard]
        if got != terms + ["...equal?"]:
            fail("heard %r, the terms were %r then the question" % (got, terms))
        if [o for o, _ in heard[:6]] != shown:
            fail("the terms were not heard from their labels left to right")
        phase = "done"
        loop.quit()
        return False
    return False


def give_up():
    fail("timed out in phase %s; heard %r" % (phase, [name for _, name in heard]))
    loop.quit()
    return False


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
loop = GLib.MainLoop()
GLib.timeout_add(100, step)
GLib.timeout_add_seconds(int(os.environ.get("ATSPI_TEST_SECONDS", "120")), give_up)
loop.run()
os.kill(game.pid, 15)
game.wait()
if not failures:
    print("atspi: %sheard %s" % ("a box, then " if boxes else "", [name for _, name in heard]))
sys.exit(1 if failures else 0)
