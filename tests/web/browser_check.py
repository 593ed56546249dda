#!/usr/bin/env python3
"""The browser build in headless Chromium, driven over the DevTools protocol (--remote-debugging-pipe,
so Python's standard library is all it needs).

1. The scripted page: index.html?args=--seed 1&script=SCRIPT plays the script and prints its dump
   on the console; the dump must have the same top-level keys, scene and frame as the desktop
   game's --headless run of the same script and seed.
2. The played page: index.html with a real click, then (loaded again) a real touch on the canvas
   (through Chromium's input, as a phone's finger arrives), after each of which the run must start
   (its GameStart event on the console);
   a few seconds later a screenshot is saved. Its analytics batch must reach the test's endpoint
   with the HMAC-SHA256 signature of its body.
3. The page visited again: the money the played run earned is in its stored preferences.
4. A page whose script has a bad line reports it, with its line, on the console and the page.

Usage: browser_check.py WEB_BUILD_DIR DESKTOP_GAME SCREENSHOT.png [--frames-report]
"""
import base64
import functools
import hashlib
import hmac
import http.server
import json
import os
import select
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

SCRIPT = "wait 1\ndown 270 700\nframes 2\ndrag 270 700 200 700 0.5\nup\nwait 2\ndump\n"
SEED = 1
GAME_KEY = "web-check"
SECRET_KEY = "web-check-secret"


class Browser:
    """Headless Chromium with the DevTools protocol on two pipes (fd 3 in, fd 4 out, NUL-separated)."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="game-web-chromium-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def child_fds():
            # Chromium reads fd 3 and writes fd 4; the pipes are moved out of the way first, as
            # they may be numbered 3 or 4 themselves.
            read_end, write_end = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--window-size=540,960", "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
             "--autoplay-policy=no-user-gesture-required", "--no-first-run", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(3, 4), preexec_fn=child_fds)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        self.console = []

    def close(self):
        try:
            self.send("Browser.close", session=False)
        except OSError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        subprocess.run(["rm", "-rf", self.profile], check=False)

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.next_id

    def read(self, timeout):
        """One message, or None when none came within timeout seconds."""
        while b"\0" not in self.buffer:
            ready, _, _ = select.select([self.from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed the DevTools pipe (did it start? is the chromium package installed?)")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        message = json.loads(raw)
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("EXCEPTION " + json.dumps(message["params"]["exceptionDetails"])[:500])
        return message

    def call(self, method, params=None, session=True, timeout=60):
        wanted = self.send(method, params, session)
        deadline = time.time() + timeout
        while time.time() < deadline:
            message = self.read(deadline - time.time())
            if message and message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(method + ": " + json.dumps(message["error"]))
                return message.get("result", {})
        raise RuntimeError(method + ": no answer within %d s" % timeout)

    def open_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        # A phone's portrait screen, the canvas's own 540x960, taking touches.
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def navigate(self, url):
        self.console.clear()
        self.call("Page.navigate", {"url": url})

    def wait_console(self, predicate, timeout):
        """The first console line since the page opened that predicate accepts, or None."""
        deadline = time.time() + timeout
        seen = 0
        while True:
            for line in self.console[seen:]:
                if predicate(line):
                    return line
            seen = len(self.console)
            left = deadline - time.time()
            if left <= 0:
                return None
            self.read(min(left, 0.5))

    def pump(self, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.read(max(0.0, deadline - time.time()))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
        return result.get("result", {}).get("value")

    def tap(self, x, y, device):
        if device == "touch":
            point = [{"x": x, "y": y, "id": 1}]
            self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
            self.pump(0.15)
            self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        else:
            mouse = {"x": x, "y": y, "button": "left", "clickCount": 1}
            self.call("Input.dispatchMouseEvent", dict(mouse, type="mousePressed"))
            self.pump(0.15)
            self.call("Input.dispatchMouseEvent", dict(mouse, type="mouseReleased"))

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The page's files, and an analytics endpoint at /collect that keeps what is posted to it."""
    posts = []

    def log_message(self, *args):
        pass

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        QuietHandler.posts.append((self.path, dict(self.headers), body))
        answer = b"{}"
        self.send_response(200 if self.path == "/collect" else 404)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def desktop_dump(game):
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        f.write(SCRIPT)
        path = f.name
    try:
        run = subprocess.run([game, "--headless", "--seed", str(SEED), "--script", path], capture_output=True,
                             text=True, timeout=300)
    finally:
        os.unlink(path)
    lines = [l for l in run.stdout.splitlines() if l.startswith("DUMP {")]
    if run.returncode != 0 or not lines:
        raise RuntimeError("the desktop game's dump failed (status %d): %s" % (run.returncode, run.stderr[-2000:]))
    return json.loads(lines[-1][5:])


def fail(message, browser=None):
    print("browser check FAILED: " + message, file=sys.stderr)
    if browser:
        print("the page's console:", file=sys.stderr)
        for line in browser.console[-40:]:
            print("  " + line[:400], file=sys.stderr)
    return 1


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    web, game, screenshot = sys.argv[1], sys.argv[2], sys.argv[3]
    frames_report = "--frames-report" in sys.argv[4:]
    for name in ("index.html", "game.js", "game.wasm", "game.data"):
        if not os.path.isfile(os.path.join(web, name)):
            return fail("%s/%s is missing (make web builds it)" % (web, name))
    expected = desktop_dump(game)

    server = serve(web)
    base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    browser = Browser()
    try:
        browser.open_page()

        # 1. The scripted page and its dump.
        query = urllib.parse.urlencode({"args": "--seed %d" % SEED, "script": SCRIPT})
        browser.navigate(base + "?" + query)
        line = browser.wait_console(lambda l: l.startswith("DUMP {") or l.startswith("EXCEPTION"), 240)
        if not line or not line.startswith("DUMP {"):
            return fail("the scripted page printed no DUMP line", browser)
        dump = json.loads(line[5:])
        if sorted(dump) != sorted(expected):
            return fail("the page's dump has keys %s, the desktop's %s" % (sorted(dump), sorted(expected)), browser)
        for key in ("scene", "frame"):
            if dump[key] != expected[key]:
                return fail("the page's dump has %s %r, the desktop's %r" % (key, dump[key], expected[key]), browser)
        if sorted(dump["state"]) != sorted(expected["state"]):
            return fail("the page's state has %s, the desktop's %s" % (sorted(dump["state"]), sorted(expected["state"])),
                        browser)
        print("browser check: the page's dump matches the desktop's (scene %s, frame %d, %d state entries)"
              % (dump["scene"], dump["frame"], len(dump["state"])))

        # 2. A real click, then a real touch, on the canvas starts the run; its analytics reach the
        # endpoint, signed.
        endpoint = "http://127.0.0.1:%d/collect" % server.server_address[1]
        for device in ("mouse", "touch"):
            browser.navigate(base + "?" + urllib.parse.urlencode(
                [("args", "--seed %d --trace-events --analytics-endpoint %s" % (SEED, endpoint)),
                 ("env", "GAME_ANALYTICS_GAME_KEY=" + GAME_KEY), ("env", "GAME_ANALYTICS_SECRET_KEY=" + SECRET_KEY)]))
            if not browser.wait_console(lambda l: l == "EVENT LevelLoaded", 120):
                return fail("the page never loaded its level", browser)
            browser.pump(1.0)
            rect = browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                                    " return [r.left, r.top, r.width, r.height]; })()")
            browser.tap(rect[0] + rect[2] * 0.5, rect[1] + rect[3] * 0.72, device)
            if not browser.wait_console(lambda l: l == "EVENT GameStart", 60):
                return fail("a %s tap on the canvas did not start the run (no GameStart event)" % device, browser)
            print("browser check: a %s tap started the run" % device)
        browser.pump(3.0)
        deadline = time.time() + 30
        while not QuietHandler.posts and time.time() < deadline:
            browser.pump(0.5)
        if not QuietHandler.posts:
            return fail("the run posted no analytics batch to " + endpoint, browser)
        path, headers, body = QuietHandler.posts[0]
        signature = "sha256=" + hmac.new(SECRET_KEY.encode(), body, hashlib.sha256).hexdigest()
        headers = {k.lower(): v for k, v in headers.items()}
        if path != "/collect" or headers.get("x-game-key") != GAME_KEY or headers.get("x-signature") != signature:
            return fail("the analytics batch came to %s with key %r and signature %r (expected %r)"
                        % (path, headers.get("x-game-key"), headers.get("x-signature"), signature), browser)
        events = json.loads(body)["events"]
        print("browser check: the run posted %d analytics event(s), signed" % len(events))
        if frames_report:
            # Frame time as the page sees it: the mean interval of 120 animation frames.
            # Frame time as the page sees it (the mean interval of 120 animation frames) and as the game
            # spends it (its own frame callback, Module.gameFrameStats).
            ms, game_ms = browser.evaluate(
                "new Promise(done => { const t = []; const s0 = Object.assign({}, Module.gameFrameStats);"
                " const step = now => { t.push(now); if (t.length < 121) { requestAnimationFrame(step); return; }"
                " const s = Module.gameFrameStats;"
                " done([(t[120] - t[0]) / 120, (s.totalMs - s0.totalMs) / Math.max(1, s.count - s0.count)]); };"
                " requestAnimationFrame(step); })")
            print("browser check: mid-run frame interval %.2f ms (%.1f frames a second), %.2f ms of it in the game's"
                  " frame" % (ms, 1000.0 / ms, game_ms))
        browser.screenshot(screenshot)
        errors = [l for l in browser.console if l.startswith("EXCEPTION") or "[error]" in l]
        if errors:
            return fail("the page reported errors: " + errors[0], browser)
        print("browser check: screenshot in " + screenshot)

        # 3. What the run stored (its money) is there on the next visit: the data folder lives in
        # IndexedDB, written out after each preference store flush.
        browser.pump(2.0)
        browser.navigate(base + "?" + urllib.parse.urlencode({"script": "frames 2\ndump\n"}))
        line = browser.wait_console(lambda l: l.startswith("DUMP {") or l.startswith("EXCEPTION"), 120)
        if not line or not line.startswith("DUMP {"):
            return fail("the revisited page printed no DUMP line", browser)
        stored = json.loads(line[5:])["prefs"]
        if not stored.get("currency", 0) > 0:
            return fail("the money of the played run was not kept for the next visit (prefs %s)" % stored, browser)
        print("browser check: the next visit found the stored money (%s)" % stored["currency"])

        # 4. A bad script line stops the page before its first frame, saying where, on the page too.
        browser.navigate(base + "?" + urllib.parse.urlencode({"script": "frames 2;hop 3"}))
        line = browser.wait_console(lambda l: l.startswith("game: ") or l.startswith("EXCEPTION"), 120)
        if not line or "page.script:2" not in line:
            return fail("a bad script line was not reported with its line number (got %r)" % line, browser)
        shown = browser.evaluate("document.getElementById('status').textContent")
        if "page.script:2" not in (shown or ""):
            return fail("the page does not show the script error (it shows %r)" % shown, browser)
        print("browser check: a bad script line is reported: " + line)
        return 0
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
