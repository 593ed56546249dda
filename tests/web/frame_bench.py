#!/usr/bin/env python3
"""Frame time of the same mid-run scene in headless Chromium and in the desktop game.

The scene: the check's script (a tap, a steer, two seconds of the run). Both builds then render it
N times through the same path, a script's `screenshot` (render, read back, PNG): the desktop on its
offscreen surface (Mesa's software GL), the page on WebGL 2 (SwiftShader). Each side's time for
those N frames, less its time for the script alone, divided by N, is its frame time; the page's
times are the game's own frame callbacks (Module.gameFrameStats). Also printed: the page's
interval between animation frames while the run plays, and a frame of play on each side (the
desktop's offscreen run only updates; the page also issues its WebGL calls).

Usage: frame_bench.py WEB_BUILD_DIR DESKTOP_GAME [N]
"""
import os
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402

BASE = browser_check.SCRIPT.replace("dump\n", "")


def desktop_seconds(game, script):
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        f.write(script)
        path = f.name
    try:
        best = None
        for _ in range(3):
            start = time.perf_counter()
            subprocess.run([game, "--headless", "--seed", "1", "--log-level", "off", "--script", path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=600)
            spent = time.perf_counter() - start
            best = spent if best is None else min(best, spent)
        return best
    finally:
        os.unlink(path)


def page_milliseconds(browser, base, script):
    browser.navigate(base + "?" + urllib.parse.urlencode({"args": "--seed 1 --log-level off", "script": script}))
    if not browser.wait_console(lambda l: l.startswith("DUMP {"), 600):
        raise RuntimeError("the page printed no DUMP line")
    return browser.evaluate("Module.gameFrameStats.totalMs")


def main():
    web, game = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    shots = "".join("screenshot /tmp/bench-%d.png\n" % i for i in range(n))
    steps = "frames %d\n" % (n * 10)

    d_base = desktop_seconds(game, BASE)
    d_draw = (desktop_seconds(game, BASE + shots) - d_base) * 1000.0 / n
    d_step = (desktop_seconds(game, BASE + steps) - d_base) * 1000.0 / (n * 10)

    server = browser_check.serve(web)
    base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    browser = browser_check.Browser()
    try:
        browser.open_page()
        p_base = min(page_milliseconds(browser, base, BASE + "dump\n") for _ in range(2))
        p_draw = (min(page_milliseconds(browser, base, BASE + shots + "dump\n") for _ in range(2)) - p_base) / n
        p_step = (page_milliseconds(browser, base, BASE + steps + "dump\n") - p_base) / (n * 10)
        # The run played live: the page's own pace.
        browser.navigate(base + "?" + urllib.parse.urlencode({"args": "--seed 1", "script": BASE}))
        browser.pump(8.0)
        interval = browser.evaluate(
            "new Promise(done => { const t = []; const step = now => { t.push(now);"
            " if (t.length < 121) requestAnimationFrame(step); else done((t[120] - t[0]) / 120); };"
            " requestAnimationFrame(step); })")
    finally:
        browser.close()
        server.shutdown()

    print("frame of the mid-run scene, rendered, read back and written as PNG (%d frames):" % n)
    print("  desktop offscreen  %8.2f ms" % d_draw)
    print("  Chromium           %8.2f ms   ratio %.2f" % (p_draw, p_draw / d_draw))
    # An offscreen desktop run draws only when asked; the page draws every frame, its GPU work
    # running beside it in Chromium's GPU process.
    print("a frame of play (%d frames):" % (n * 10))
    print("  desktop, update only          %8.3f ms" % d_step)
    print("  Chromium, update and WebGL    %8.3f ms" % p_step)
    print("Chromium, the run playing live: %.2f ms between animation frames" % interval)
    return 0


if __name__ == "__main__":
    sys.exit(main())
