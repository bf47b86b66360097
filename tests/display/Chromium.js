// A headless chromium driven over its DevTools pipe (file descriptors 3 and
// 4), with nothing but node: open a page, run script in it, take a picture.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

class Chromium {
  constructor(binary, env) {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), "kestrune-chromium-"));
    this.child = spawn(binary, [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-extensions", "--mute-audio", "--disable-dev-shm-usage", "--user-data-dir=" + this.profile,
      "--remote-debugging-pipe", "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], env: env || process.env });
    this.nextId = 1;
    this.waiting = new Map();
    this.stderr = "";
    this.child.stderr.on("data", (d) => { this.stderr += d; });
    let pending = "";
    this.child.stdio[4].on("data", (data) => {
      pending += data;
      let end;
      while ((end = pending.indexOf("\0")) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        const waiter = this.waiting.get(message.id);
        if (waiter) {
          this.waiting.delete(message.id);
          if (message.error) waiter.reject(new Error(JSON.stringify(message.error)));
          else waiter.resolve(message.result);
        }
      }
    });
    this.exited = new Promise((resolve) => this.child.on("exit", resolve));
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(method + " timed out\n" + this.stderr)), 30000);
      this.waiting.set(id, {
        resolve: (r) => { clearTimeout(timer); resolve(r); },
        reject: (e) => { clearTimeout(timer); reject(e); },
      });
    });
  }

  // A new tab; `setup` runs before any page script, so it can spoil the
  // device's clock or zone as a badly set tablet would.
  async open({ width = 1280, height = 720, mobile = false, timezone = null, setup = null } = {}) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const tab = {
      send: (method, params) => this.send(method, params, sessionId),
      async navigate(url) { await this.send("Page.navigate", { url }); },
      async evaluate(expression) {
        const r = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
        if (r.exceptionDetails) throw new Error(JSON.stringify(r.exceptionDetails));
        return r.result.value;
      },
      async screenshot(file) {
        const { data } = await this.send("Page.captureScreenshot", { format: "png" });
        fs.writeFileSync(file, Buffer.from(data, "base64"));
      },
    };
    await tab.send("Page.enable");
    await tab.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile });
    if (timezone) await tab.send("Emulation.setTimezoneOverride", { timezoneId: timezone });
    if (setup) await tab.send("Page.addScriptToEvaluateOnNewDocument", { source: setup });
    return tab;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
    await this.exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = Chromium;
