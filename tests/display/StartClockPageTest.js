// The start clock in a real browser: kestrune-cli display serves the demo
// configuration, a headless chromium loads the page and the test reads what
// it shows. The browser's clock is five minutes wrong and its zone far away;
// the page must show the server's time of day all the same, on the second.
//   node StartClockPageTest.js CHROMIUM KESTRUNE_CLI SOURCE_DIR [SCREENSHOT_DIR]
"use strict";
const assert = require("assert");
const { spawn } = require("child_process");
const Chromium = require("./Chromium.js");

const [chromiumPath, cliPath, sourceDir, screenshotDir] = process.argv.slice(2);
const kDay = 86400000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A POSIX zone whose local time is `hh:mm:ss` right now, so the demo
// schedule (starts 14:00 to 14:05) can be met at any hour of the real day.
function zoneAt(h, m, s) {
  let offset = ((h * 3600 + m * 60 + s) * 1000 - (Date.now() % kDay) + kDay) % kDay;
  if (offset > kDay / 2) offset -= kDay;
  const abs = Math.round(Math.abs(offset) / 1000);
  const text = `${Math.floor(abs / 3600)}:${String(Math.floor(abs / 60) % 60).padStart(2, "0")}:${String(abs % 60).padStart(2, "0")}`;
  // POSIX counts west of Greenwich as positive.
  return { tz: `KST${offset >= 0 ? "-" : "+"}${text}`, offsetMs: Math.sign(offset) * abs * 1000 };
}

const secondsOfDay = (text) => text.split(":").reduce((sum, part) => sum * 60 + Number(part), 0);
const localSeconds = (offsetMs) => Math.floor(((Date.now() + offsetMs) % kDay + kDay) % kDay / 1000);

function startServer(zone) {
  const server = spawn(cliPath, ["--data-dir", sourceDir + "/examples/demo", "--sounds-dir", sourceDir + "/sounds",
                                 "display", "--listen", "127.0.0.1:0"],
                       { env: { ...process.env, TZ: zone.tz }, stdio: ["ignore", "pipe", "pipe"] });
  let printed = "";
  server.stderr.on("data", (d) => { printed += d; });
  const exited = new Promise((resolve) => server.on("exit", (code) => resolve(code)));
  const url = new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      printed += d;
      const match = /Start clock: (http:\/\/\S+)/.exec(printed);
      if (match) resolve(match[1]);
    });
    exited.then((code) => reject(new Error(`kestrune-cli ended (${code}): ${printed}`)));
  });
  return { url, async stop() { server.kill("SIGINT"); return exited; } };
}

// The device: a clock five minutes slow and the zone of Kiritimati (UTC+14).
// The true clock stays reachable for the test's own measurements.
const kSpoilDevice = `
  window.trueNow = Date.now.bind(Date);
  Date.now = () => window.trueNow() - 5 * 60000;`;

const kRead = `JSON.stringify({
  time: document.getElementById("time").dataset.value || "",
  countdown: document.getElementById("countdown").dataset.value || "",
  state: document.getElementById("state").textContent,
  sync: document.getElementById("sync").textContent,
  nextStart: document.getElementById("next-start").textContent,
  nextMessage: document.getElementById("next-message").textContent,
  lastTen: document.body.classList.contains("last-ten"),
  blink: document.body.classList.contains("blink"),
  box: getComputedStyle(document.getElementById("countdown-box")).backgroundColor,
})`;

async function read(tab) {
  return JSON.parse(await tab.evaluate(kRead));
}

async function waitFor(tab, what, test, ms) {
  const end = Date.now() + ms;
  let shown;
  while (Date.now() < end) {
    // Until the page has loaded its elements are missing.
    shown = await read(tab).catch(() => null);
    if (shown && test(shown)) return shown;
    await sleep(100);
  }
  throw new Error(`gave up waiting for ${what}; the page shows ${JSON.stringify(shown)}`);
}

// When the digits turn, how far into the server's second it is (ms): the
// page must turn them within 50 ms after the second begins, never before.
const kTurnLate = `new Promise((resolve) => {
  const time = document.getElementById("time");
  const observer = new MutationObserver(() => {
    observer.disconnect();
    resolve({ at: window.trueNow(), text: time.dataset.value });
  });
  observer.observe(time, { attributes: true, attributeFilter: ["data-value"] });
})`;

async function beforeAndAtTheFirstStart(browser) {
  const zone = zoneAt(13, 59, 40);
  const server = startServer(zone);
  const url = await server.url;
  const tab = await browser.open({ timezone: "Pacific/Kiritimati", setup: kSpoilDevice });
  await tab.navigate(url);
  let shown = await waitFor(tab, "the first view", (v) => v.time !== "", 10000);

  assert.ok(Math.abs(secondsOfDay(shown.time) - localSeconds(zone.offsetMs)) <= 1, `time ${shown.time}`);
  assert.strictEqual(shown.state, "Before the first start");
  const left = Math.ceil(((14 * 3600 * 1000) - ((Date.now() + zone.offsetMs) % kDay + kDay) % kDay) / 1000);
  assert.ok(Math.abs(Number(shown.countdown) - left) <= 1, `countdown ${shown.countdown}, expected ${left}`);
  assert.strictEqual(shown.nextStart, "14:00:00");
  assert.strictEqual(shown.nextMessage, "\u201cGo\u201d at 14:00:00");
  assert.ok(!shown.lastTen);

  // A busy machine may run a timer late now and then, so the best of three
  // turns counts; a clock that is off delays (or advances) every one of them.
  const lates = [];
  for (let i = 0; i < 3; ++i) {
    const turn = JSON.parse(await tab.evaluate(`${kTurnLate}.then(JSON.stringify)`));
    const serverMs = ((turn.at + zone.offsetMs) % kDay + kDay) % kDay;
    assert.strictEqual(secondsOfDay(turn.text), Math.floor(serverMs / 1000), "never a second early or late");
    lates.push(serverMs % 1000);
  }
  assert.ok(Math.min(...lates) < 50, `the digits turned ${lates.join(", ")} ms into the second`);

  shown = await waitFor(tab, "the last ten seconds", (v) => v.countdown !== "" && Number(v.countdown) <= 10, 20000);
  assert.ok(shown.lastTen, "the last ten seconds are marked");
  shown = await waitFor(tab, "the red block", (v) => v.lastTen && !v.blink, 2000);
  assert.strictEqual(shown.box, "rgb(192, 0, 0)");
  if (screenshotDir) await tab.screenshot(screenshotDir + "/start-clock-last-ten.png");

  shown = await waitFor(tab, "the first start", (v) => v.state === "Running" && Number(v.countdown) > 50, 20000);
  assert.strictEqual(shown.nextStart, "14:01:00");
  assert.ok(!shown.lastTen);
  assert.ok(/ at 14:0[01]:/.test(shown.nextMessage), shown.nextMessage);
  assert.strictEqual(await server.stop(), 0, "kestrune-cli ends cleanly on Ctrl-C");
}

async function afterTheLastStart(browser) {
  const zone = zoneAt(14, 10, 0);
  const server = startServer(zone);
  const url = await server.url;
  for (const [width, height, mobile, name] of [[1920, 1080, false, "start-clock.png"], [390, 844, true, "start-clock-phone.png"]]) {
    const tab = await browser.open({ width, height, mobile, timezone: "America/Los_Angeles", setup: kSpoilDevice });
    await tab.navigate(url);
    const shown = await waitFor(tab, "the view after the last start", (v) => v.time !== "", 10000);
    assert.ok(Math.abs(secondsOfDay(shown.time) - localSeconds(zone.offsetMs)) <= 1, `time ${shown.time}`);
    assert.strictEqual(shown.state, "After the last start");
    assert.strictEqual(shown.countdown, "");
    assert.strictEqual(shown.nextStart, "\u2014");
    assert.strictEqual(shown.nextMessage, "\u2014");
    if (screenshotDir) await tab.screenshot(screenshotDir + "/" + name);
  }

  // In the first of the browser's languages the page has, or in the one the
  // address asks for; every word of it, never a mix.
  for (const [languages, query, lang, words] of [
    [["pt-BR", "de-AT", "en"], "", "de", ["Nach dem letzten Start", "N\u00e4chster Start in", "N\u00e4chster Start", "N\u00e4chste Ansage"]],
    [["en-US"], "?lang=fi", "fi", ["Viimeisen l\u00e4hd\u00f6n j\u00e4lkeen", "Seuraavaan l\u00e4ht\u00f6\u00f6n", "Seuraava l\u00e4ht\u00f6", "Seuraava kuulutus"]],
  ]) {
    const setup = kSpoilDevice + `Object.defineProperty(navigator, "languages", { get: () => ${JSON.stringify(languages)} });`;
    const tab = await browser.open({ setup });
    await tab.navigate(new URL(query, url).href);
    const shown = await waitFor(tab, `the page in ${lang}`, (v) => v.time !== "", 10000);
    const labels = JSON.parse(await tab.evaluate(`JSON.stringify([...document.querySelectorAll(".label")].map((e) => e.textContent))`));
    assert.deepStrictEqual([shown.state, ...labels], words);
    assert.strictEqual(await tab.evaluate("document.documentElement.lang"), lang);
  }

  // With the server gone the page says so and its clock runs on. Waking the
  // page (as a phone does) makes it measure again at once.
  const tab = await browser.open({ setup: kSpoilDevice });
  await tab.navigate(url);
  await waitFor(tab, "the page", (v) => v.time !== "", 10000);
  assert.strictEqual(await server.stop(), 0);
  await tab.evaluate(`document.dispatchEvent(new Event("visibilitychange"))`);
  const before = await waitFor(tab, "the lost connection", (v) => /Connection lost/.test(v.sync), 15000);
  await sleep(1100);
  const after = await read(tab);
  assert.notStrictEqual(after.time, before.time, "the clock runs on");
  assert.ok(Math.abs(secondsOfDay(after.time) - localSeconds(zone.offsetMs)) <= 1, `time ${after.time}`);
}

(async () => {
  const browser = new Chromium(chromiumPath);
  try {
    await afterTheLastStart(browser);
    await beforeAndAtTheFirstStart(browser);
  } finally {
    await browser.close();
  }
  console.log("all passed");
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
