"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe (no web socket needed): starts
the browser headless with software WebGL, opens a page and drives it with touch, keys and JavaScript."""
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class BrowserError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserError("no Chromium on this machine (tools/install-deps installs Debian's chromium)")


class Browser:
    def __init__(self, profile=None, width=1280, height=720, scale=1.0, timeout=30.0, extra_args=()):
        self.timeout = timeout
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="soulrun-chromium-")
        to_browser_read, to_browser_write = os.pipe()
        from_browser_read, from_browser_write = os.pipe()
        args = [
            find_chromium(), "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-default-apps", "--disable-extensions", "--mute-audio", "--autoplay-policy=no-user-gesture-required",
            "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
            f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
            f"--force-device-scale-factor={scale}", *extra_args, "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root

        def child_pipes():
            # the browser reads commands from descriptor 3 and writes answers to 4; moved up first, so
            # that neither end lands on the other's number while they are put in place
            reading, writing = os.dup(to_browser_read) + 100, os.dup(from_browser_write) + 100
            os.dup2(to_browser_read, reading)
            os.dup2(from_browser_write, writing)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=child_pipes, close_fds=False)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.out = os.fdopen(to_browser_write, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_read, "rb", buffering=0)
        self.next_id = 0
        self.replies = {}
        self.events = []
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.session = None

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(65536)
            if not chunk:
                with self.lock:
                    self.closed = True
                    self.lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                with self.lock:
                    if "id" in data:
                        self.replies[data["id"]] = data
                    else:
                        self.events.append(data)
                    self.lock.notify_all()

    def send(self, method, params=None, session=True, timeout=None):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + (timeout or self.timeout)
        with self.lock:
            while ident not in self.replies:
                if getattr(self, "closed", False):
                    raise BrowserError(f"the browser closed during {method}")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BrowserError(f"no answer to {method} in {timeout or self.timeout:.0f} s")
                self.lock.wait(left)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise BrowserError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def open_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.target = target
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            detail = result["exceptionDetails"]
            text = detail.get("exception", {}).get("description") or detail.get("text")
            raise BrowserError(f"{expression}: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout=30.0):
        """Polls a JavaScript expression until it is truthy; its value, or an error naming `what`."""
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
                if value:
                    return value
            except BrowserError as error:
                last_error = error
            time.sleep(0.1)
        raise BrowserError(f"timed out after {timeout:.0f} s waiting for {what}" +
                           (f" (last error: {last_error})" if last_error else ""))

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def tap(self, x, y):
        self.touch("touchStart", [(x, y)])
        time.sleep(0.05)
        self.touch("touchEnd", [])

    def swipe(self, x, y, dx, dy, steps=6, seconds=0.15):
        self.touch("touchStart", [(x, y)])
        for i in range(1, steps + 1):
            time.sleep(seconds / steps)
            self.touch("touchMove", [(x + dx * i / steps, y + dy * i / steps)])
        self.touch("touchEnd", [])

    def key(self, code, key, down=True):
        self.send("Input.dispatchKeyEvent", {"type": "keyDown" if down else "keyUp", "code": code, "key": key})

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def set_hidden(self, hidden):
        """Another tab comes to the front (the page is hidden, as a phone's app sent away), or goes."""
        if hidden:
            self.other_tab = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
            self.send("Target.activateTarget", {"targetId": self.other_tab}, session=False)
        else:
            self.send("Target.closeTarget", {"targetId": self.other_tab}, session=False)
            self.send("Target.activateTarget", {"targetId": self.target}, session=False)

    def console_lines(self):
        with self.lock:
            events = list(self.events)
        lines = []
        for event in events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in
                                      event["params"].get("args", [])))
        return lines

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=5)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
