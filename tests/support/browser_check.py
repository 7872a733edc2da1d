#!/usr/bin/env python3
"""Opens pages in headless Chromium and checks them as a reader sees them.

Each page is loaded at each width (the viewport's CSS pixels) through
Chromium's DevTools protocol on a pipe (no port, no network), and a full-page
screenshot of it is kept. A page is faulty when:
  picture   an image does not load (a failed request, or an <img> with no
            picture once the page has loaded)
  link      a link leads to a local file that is not there
  overflow  text runs outside the page's width (or the page scrolls sideways)
  japanese  the page's text holds no Japanese
  load      the page, or another file it needs, does not open
One line is printed for each fault, "FAULT PAGE WIDTH KIND: DETAIL", one
"checked PAGE WIDTH -> SHOT" for each view (without the shot when the page
did not open), and "done" at the end; the exit code is 1 when any page is
faulty, 2 when the browser could not be driven.

Usage: browser_check.py --chromium PATH --shots DIR --widths 1280,400 PAGE...
"""
import argparse
import base64
import json
import os
import select
import shutil
import sys
import tempfile
import time
import urllib.parse
import urllib.request

CHECK_PAGE = r"""
(() => {
  const width = document.documentElement.clientWidth;
  const out = {width, scrollWidth: document.documentElement.scrollWidth,
               images: [], links: [], overflow: []};
  for (const img of document.images)
    out.images.push({src: img.currentSrc || img.src, ok: img.complete && img.naturalWidth > 0});
  for (const a of document.querySelectorAll('a[href]')) out.links.push(a.href);
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.data.trim()) continue;
    range.selectNodeContents(n);
    for (const r of range.getClientRects()) {
      if (r.width > 0 && (r.left < -0.5 || r.right > width + 0.5)) {
        out.overflow.push({text: n.data.trim().slice(0, 50), left: Math.round(r.left),
                           right: Math.round(r.right)});
        break;
      }
    }
  }
  out.japanese = /[\u3040-\u30ff\u3400-\u9fff]/.test(document.body.innerText);
  return JSON.stringify(out);
})()
"""


class BrowserError(Exception):
    pass


class Browser:
    """Chromium with --remote-debugging-pipe: commands on fd 3, answers and
    events on fd 4, each message JSON ended by a NUL byte."""

    def __init__(self, chromium, profile, log):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        log_fd = os.open(log, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        # Out of the way of 1 to 4 before they are put there.
        high = [os.dup2(fd, 100 + i, inheritable=False) for i, fd in enumerate((to_browser_r, from_browser_w, log_fd))]
        for fd in (to_browser_r, from_browser_w, log_fd):
            os.close(fd)
        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--hide-scrollbars", "--remote-debugging-pipe",
                "--user-data-dir=" + profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium will not start as root without it
        args.append("about:blank")
        actions = [(os.POSIX_SPAWN_DUP2, high[0], 3), (os.POSIX_SPAWN_DUP2, high[1], 4),
                   (os.POSIX_SPAWN_DUP2, high[2], 1), (os.POSIX_SPAWN_DUP2, high[2], 2)]
        self.pid = os.posix_spawn(chromium, args, os.environ, file_actions=actions)
        for fd in high:
            os.close(fd)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def receive(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("no answer from the browser in time")
            ready, _, _ = select.select([self.from_browser], [], [], left)
            if ready:
                chunk = os.read(self.from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser closed its pipe")
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        try:
            return json.loads(message)
        except ValueError:
            raise BrowserError(f"not a message from the browser: {message[:200]!r}")

    def send(self, method, params=None, timeout=30, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self.receive(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise BrowserError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self.events.append(answer)

    def wait_for(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    del self.events[i]
                    return event
            self.events.append(self.receive(deadline))

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=10)
        except (BrowserError, OSError):
            pass
        for _ in range(50):
            if os.waitpid(self.pid, os.WNOHANG)[0]:
                return
            time.sleep(0.1)
        os.kill(self.pid, 9)
        os.waitpid(self.pid, 0)


def local_file(url):
    parts = urllib.parse.urlsplit(url)
    return urllib.request.url2pathname(parts.path) if parts.scheme == "file" else None


def check_view(browser, page, width, shot):
    """The faults of one page at one width, as (kind, detail) pairs."""
    url = "file://" + urllib.request.pathname2url(os.path.abspath(page))
    browser.send("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    browser.events.clear()
    opened = browser.send("Page.navigate", {"url": url})
    if opened.get("errorText"):
        return [("load", f"{url}: {opened['errorText']}")]
    browser.wait_for("Page.loadEventFired")
    browser.send("Runtime.evaluate", {"expression": "document.fonts.ready.then(() => true)",
                                      "awaitPromise": True})
    result = browser.send("Runtime.evaluate", {"expression": CHECK_PAGE, "returnByValue": True})
    seen = json.loads(result["result"]["value"])
    faults = []
    requested = {}
    for event in browser.events:
        params = event.get("params", {})
        if event.get("method") == "Network.requestWillBeSent":
            requested[params["requestId"]] = params["request"]["url"]
        elif event.get("method") == "Network.loadingFailed":
            faults.append(("picture" if params.get("type") == "Image" else "load",
                           f"{requested.get(params['requestId'], '?')}: {params.get('errorText')}"))
    for image in seen["images"]:
        if not image["ok"]:
            faults.append(("picture", f"{image['src']} shows no picture"))
    for link in seen["links"]:
        path = local_file(link)
        if path is not None and not os.path.isfile(path):
            faults.append(("link", f"{link} leads to no file"))
    for text in seen["overflow"]:
        faults.append(("overflow", f"\"{text['text']}\" spans x {text['left']}..{text['right']}"
                                   f" of a {seen['width']}-pixel page"))
    if seen["scrollWidth"] > seen["width"]:
        faults.append(("overflow", f"the page is {seen['scrollWidth']} pixels wide,"
                                   f" its view {seen['width']}"))
    if not seen["japanese"]:
        faults.append(("japanese", "no Japanese text"))

    metrics = browser.send("Page.getLayoutMetrics")
    height = max(1, int(metrics["cssContentSize"]["height"]))
    picture = browser.send("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": True,
        "clip": {"x": 0, "y": 0, "width": width, "height": height, "scale": 1}})
    with open(shot, "wb") as out:
        out.write(base64.b64decode(picture["data"]))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--widths", default="1280,400")
    parser.add_argument("pages", nargs="+")
    options = parser.parse_args()
    widths = [int(w) for w in options.widths.split(",")]
    os.makedirs(options.shots, exist_ok=True)
    profile = tempfile.mkdtemp(prefix="browser-check-")
    faulty = False
    browser = None
    try:
        browser = Browser(options.chromium, profile, os.path.join(options.shots, "chromium.log"))
        target = browser.send("Target.createTarget", {"url": "about:blank"}, session=False)
        browser.session = browser.send("Target.attachToTarget",
                                       {"targetId": target["targetId"], "flatten": True},
                                       session=False)["sessionId"]
        for domain in ("Page", "Network", "Runtime"):
            browser.send(domain + ".enable")
        for page in options.pages:
            name = os.path.splitext(os.path.basename(page))[0]
            for width in widths:
                shot = os.path.join(options.shots, f"{name}-{width}.png")
                if os.path.exists(shot):
                    os.remove(shot)
                for kind, detail in check_view(browser, page, width, shot):
                    print(f"FAULT {page} {width} {kind}: {detail}")
                    faulty = True
                print(f"checked {page} {width}" + (f" -> {shot}" if os.path.exists(shot) else ""))
        print("done")
    except (BrowserError, OSError, KeyError, ValueError) as e:
        print(f"browser_check: {e} (the browser's output: {options.shots}/chromium.log)")
        return 2
    finally:
        if browser:
            browser.close()
        shutil.rmtree(profile, ignore_errors=True)
    return 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main())
