#!/usr/bin/env python3
"""Logs every size and place that a window on the screen shows at, for
tools/desktop_check.sh: the X server's own notices of windows being shown,
moved and resized, so that a window shown for a moment is not missed.

  desktop_watch.py SECONDS OUTPUT

Writes one line per shown window geometry, "WIDTHxHEIGHT+X+Y", for the
top-level windows (a window manager's frames, or the program's own windows
when there is none). Uses libX11 through ctypes; DISPLAY names the server.
"""
import ctypes
import ctypes.util
import sys
import time

seconds, output = float(sys.argv[1]), sys.argv[2]
x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("cls", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_events", ctypes.c_long),
                ("your_events", ctypes.c_long), ("dont_propagate", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(Attributes)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("desktop_watch: cannot open the display")
root = x11.XDefaultRootWindow(display)
SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY, UNMAP_NOTIFY, CONFIGURE_NOTIFY, DESTROY_NOTIFY = 19, 18, 22, 17
x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY)
x11.XFlush(display)

event = ctypes.create_string_buffer(192)
ints = lambda offset: ctypes.c_int.from_buffer(event, offset).value
window_at = lambda offset: ctypes.c_ulong.from_buffer(event, offset).value
shown = {}  # window -> geometry while it is shown
seen = []
end = time.time() + seconds
with open(output, "w") as out:
    def note(geometry):
        if geometry not in seen:
            seen.append(geometry)
            out.write(geometry + "\n")
            out.flush()
    while time.time() < end:
        if not x11.XPending(display):
            time.sleep(0.001)
            continue
        x11.XNextEvent(display, event)
        kind = ints(0)
        if kind == MAP_NOTIFY:
            w = window_at(40)
            a = Attributes()
            if x11.XGetWindowAttributes(display, w, ctypes.byref(a)) and a.width > 1:
                shown[w] = "%dx%d+%d+%d" % (a.width, a.height, a.x, a.y)
                note(shown[w])
        elif kind == CONFIGURE_NOTIFY:
            w = window_at(40)
            x, y, width, height = ints(48), ints(52), ints(56), ints(60)
            if w in shown and width > 1:
                shown[w] = "%dx%d+%d+%d" % (width, height, x, y)
                note(shown[w])
        elif kind in (UNMAP_NOTIFY, DESTROY_NOTIFY):
            shown.pop(window_at(40), None)
