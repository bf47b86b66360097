// The start clock page as runners read it, in a headless chromium: the
// countdown's size in every orientation, the contrast of every text in both
// themes, the theme kept over a reload, messages by what they say, the
// start area's boxes with names as plain text, and one start place.
// The page is the one kestrune-cli serves; the schedule is made here, at a
// frozen moment, so each view can be measured at leisure.
//   node StartClockLayoutTest.js CHROMIUM KESTRUNE_CLI SOURCE_DIR [SCREENSHOT_DIR]
"use strict";
const assert = require("assert");
const http = require("http");
const { spawn } = require("child_process");
const Chromium = require("./Chromium.js");

const [chromiumPath, cliPath, sourceDir, screenshotDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page, exactly as the program serves it.
async function servedPage() {
  const server = spawn(cliPath, ["--data-dir", sourceDir + "/examples/demo", "--sounds-dir", sourceDir + "/sounds",
                                 "display", "--listen", "127.0.0.1:0"], { stdio: ["ignore", "pipe", "inherit"] });
  let printed = "";
  const url = await new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      printed += d;
      const match = /Start clock: (http:\/\/\S+)/.exec(printed);
      if (match) resolve(match[1]);
    });
    server.on("exit", (code) => reject(new Error(`kestrune-cli ended (${code}): ${printed}`)));
  });
  const page = await new Promise((resolve, reject) => {
    http.get(url, (response) => {
      let body = "";
      response.setEncoding("utf8");
      response.on("data", (d) => { body += d; });
      response.on("end", () => resolve(body));
    }).on("error", reject);
  });
  server.kill("SIGINT");
  return page;
}

// A day at UTC+01:00 with starts a minute apart from 10:00 to 10:10, three
// runners a start, on two start places; messages that say a clock time.
const kMinute = 60000;
const utcOffsetMs = 3600000;
const day = Date.UTC(2026, 11, 16) - utcOffsetMs;
const at = (h, m, s = 0) => day + ((h * 60 + m) * 60 + s) * 1000;
const kHostile = "<script>window.pwned=1</script><b>Bold</b> & Co";
function schedule(now, withEntries, place) {
  const starts = [];
  for (let m = 0; m <= 10; ++m) starts.push(at(10, m));
  const moments = starts.map((start) => ({ at: start - 50000, start, name: "Time Message 1",
                                           says: new Date(start + utcOffsetMs).toISOString().slice(11, 16) }));
  const entries = [];
  if (withEntries) {
    starts.forEach((start, i) => {
      entries.push({ start, bib: String(100 + i), name: i === 1 ? kHostile : "Annika Kristoffersson-Lindqvist",
                     class: "D21E", club: "Orienteringsklubben Linné", place: "Start 1" });
      entries.push({ start, bib: String(200 + i), name: "Bo Ek", class: "H21", club: "IFK", place: "Start 2" });
      entries.push({ start, bib: "", name: "vacant", class: "H35", club: "", place: "Start 1" });
    });
  }
  return {
    serverTimeMs: now, utcOffsetMs, place, dayMs: day, starts, moments,
    entries: place ? entries.filter((e) => e.place === place) : entries,
    places: withEntries ? ["Start 1", "Start 2"] : [],
  };
}

// /<scene>/ is the page; /<scene>/schedule.json the schedule of that scene.
const kScenes = {
  counting: { now: at(9, 59, 15), entries: false },   // 45 s to the first start
  lastTen: { now: at(9, 59, 55), entries: false },    // 5 s to it
  hours: { now: at(8, 59, 0), entries: false },       // 1:01:00 to it
  list: { now: at(9, 59, 15), entries: true },
  listLastTen: { now: at(9, 59, 55), entries: true },
};
const asked = [];
function startServer(page) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://x");
    const [, scene, file] = url.pathname.split("/");
    const s = kScenes[scene];
    if (!s) {
      response.writeHead(404).end();
    } else if (file === "") {
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(page);
    } else {
      asked.push(request.url);
      const place = url.searchParams.get("start") || "";
      response.writeHead(200, { "Content-Type": "application/json" })
        .end(JSON.stringify(schedule(s.now, s.entries, place)));
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The page's clock stands still: the view stays as it is measured.
const kFreeze = `{ const t = performance.now(); performance.now = () => t; }`;

async function load(tab, url) {
  await tab.navigate(url);
  for (let i = 0; i < 100; ++i) {
    const ready = await tab.evaluate(`!!document.getElementById("time") && !!document.getElementById("time").dataset.value`).catch(() => false);
    if (ready) return;
    await sleep(100);
  }
  throw new Error("the page never showed the time: " + url);
}

// Height on screen of the lit and unlit segments of a digit display.
const kDigitHeight = (id) => `(() => {
  const rects = [...document.querySelectorAll("#${id} polygon")].map((p) => p.getBoundingClientRect());
  return Math.max(...rects.map((r) => r.bottom)) - Math.min(...rects.map((r) => r.top));
})()`;

// The lowest contrast of any text (and of the digits' lit segments) against
// what is behind it, with the element that has it.
const kLowestContrast = `(() => {
  const parse = (c) => { const v = c.match(/[\\d.]+/g).map(Number); return { r: v[0], g: v[1], b: v[2], a: v.length > 3 ? v[3] : 1 }; };
  const over = (top, under) => ({ r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a),
                                  b: top.b * top.a + under.b * (1 - top.a), a: 1 });
  const background = (e) => {
    const layers = [];
    for (let x = e; x; x = x.parentElement) layers.push(parse(getComputedStyle(x).backgroundColor));
    return layers.reverse().reduce((under, top) => over(top, under), { r: 255, g: 255, b: 255, a: 1 });
  };
  const lum = (c) => { const f = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
                       return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b); };
  const ratio = (a, b) => { const [l1, l2] = [lum(a), lum(b)].sort((x, y) => y - x); return (l1 + 0.05) / (l2 + 0.05); };
  let worst = { ratio: 99, what: "" };
  const check = (e, color, what) => {
    const r = e.getBoundingClientRect();
    if (r.width === 0 || r.height === 0 || getComputedStyle(e).visibility === "hidden") return;
    const bg = background(e);
    const value = ratio(over(parse(color), bg), bg);
    if (value < worst.ratio) worst = { ratio: value, what };
  };
  for (const e of document.querySelectorAll("body *")) {
    const text = [...e.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent).join("").trim();
    if (text) check(e, getComputedStyle(e).color, e.id || e.className || e.tagName + ": " + text);
  }
  for (const p of document.querySelectorAll(".digits polygon.on")) check(p, getComputedStyle(p).fill, p.closest(".digits").id);
  return JSON.stringify(worst);
})()`;

async function countdownSizes(browser, base) {
  const views = [[1920, 1080, false], [1280, 720, false], [390, 844, true], [844, 390, true], [768, 1024, true]];
  for (const [width, height, mobile] of views) {
    for (const scene of ["counting", "lastTen", "hours", "list", "listLastTen"]) {
      const tab = await browser.open({ width, height, mobile, setup: kFreeze });
      await load(tab, `${base}/${scene}/`);
      const shorter = Math.min(width, height);
      const countdown = await tab.evaluate(kDigitHeight("countdown"));
      const what = `${scene} at ${width}x${height}`;
      assert.ok(countdown >= 0.2 * shorter, `${what}: countdown digits ${countdown} px, a fifth of ${shorter} is ${0.2 * shorter}`);
      const fits = await tab.evaluate(`document.documentElement.scrollWidth <= innerWidth && document.getElementById("countdown").getBoundingClientRect().bottom <= innerHeight`);
      assert.ok(fits, `${what}: the countdown is on the screen`);
      if (scene.endsWith("astTen")) {
        const time = await tab.evaluate(kDigitHeight("time"));
        assert.ok(countdown > time, `${what}: in the last ten seconds the countdown (${countdown}) is larger than the time (${time})`);
      }
      if (screenshotDir && mobile && scene === "list")
        await tab.screenshot(`${screenshotDir}/start-clock-${width}x${height}.png`);
    }
  }
}

// Every language's longest words stay inside their boxes and the page
// never scrolls sideways, on a phone either way round and on a big screen.
const kOverflowing = `JSON.stringify([...document.querySelectorAll(".label, .state, .place, .sync, .box-name, .value")]
  .filter((e) => e.getBoundingClientRect().width > 0 && e.scrollWidth > e.clientWidth + 1)
  .map((e) => e.className + ": " + e.textContent))`;
async function everyLanguageFits(browser, base) {
  for (const lang of ["en", "de", "fr", "sv", "nb", "fi", "es", "it", "cs"]) {
    for (const [width, height, mobile] of [[390, 844, true], [844, 390, true], [1920, 1080, false]]) {
      const tab = await browser.open({ width, height, mobile, setup: kFreeze });
      await load(tab, `${base}/list/?lang=${lang}`);
      const what = `${lang} at ${width}x${height}`;
      assert.strictEqual(await tab.evaluate("document.documentElement.lang"), lang, what);
      assert.ok(await tab.evaluate("document.documentElement.scrollWidth <= innerWidth"), `${what}: scrolls sideways`);
      assert.deepStrictEqual(JSON.parse(await tab.evaluate(kOverflowing)), [], what);
    }
  }
}

async function contrast(browser, base) {
  for (const scene of ["counting", "lastTen", "list"]) {
    for (const theme of ["light", "dark"]) {
      const tab = await browser.open({ setup: kFreeze });
      await load(tab, `${base}/${scene}/`);
      for (const blink of [false, true]) {
        const worst = JSON.parse(await tab.evaluate(`(() => {
          document.documentElement.className = "${theme}";
          document.body.classList.toggle("blink", ${blink});
          return ${kLowestContrast};
        })()`));
        assert.ok(worst.ratio >= 4.5, `${scene}, ${theme}${blink ? ", blinking" : ""}: ${worst.what} has ${worst.ratio.toFixed(2)}:1`);
      }
    }
  }
}

async function themeKept(browser, base) {
  const tab = await browser.open({ setup: kFreeze });
  await load(tab, `${base}/counting/`);
  const dark = () => tab.evaluate(`getComputedStyle(document.body).backgroundColor === "rgb(0, 0, 0)"`);
  const first = await dark();
  for (let i = 0; i < 2; ++i) {
    await tab.evaluate(`document.getElementById("theme").click()`);
    const chosen = await dark();
    assert.notStrictEqual(chosen, i % 2 ? !first : first, "the button switches the theme");
    await load(tab, `${base}/counting/`);
    assert.strictEqual(await dark(), chosen, "the theme chosen is kept over a reload");
  }
}

async function whatRunnersRead(browser, base) {
  const tab = await browser.open({ width: 1920, height: 1080, setup: kFreeze });
  await load(tab, `${base}/list/`);
  const shown = JSON.parse(await tab.evaluate(`JSON.stringify({
    message: document.getElementById("next-message").textContent,
    boxes: [...document.querySelectorAll(".box")].map((b) => ({
      head: b.querySelector(".box-head").textContent,
      names: [...b.querySelectorAll(".entry .name")].map((n) => n.textContent),
      bottom: b.getBoundingClientRect().bottom,
      lastEntry: Math.max(...[...b.querySelectorAll(".entry")].map((e) => e.getBoundingClientRect().bottom)),
    })),
    entryPx: parseFloat(getComputedStyle(document.querySelector(".entry")).fontSize),
    markup: document.getElementById("boxes").querySelectorAll("b, script").length,
    pwned: window.pwned === 1,
  })`));
  assert.strictEqual(shown.message, "\u201c10:01\u201d at 10:00:10", "the message by what it says");
  assert.deepStrictEqual(shown.boxes.map((b) => b.head), ["\u2212310:03:00", "\u2212210:02:00", "\u2212110:01:00", "Start10:00:00"]);
  assert.deepStrictEqual(shown.boxes[2].names, [kHostile, "Bo Ek", "vacant"], "names as text");
  assert.strictEqual(shown.markup, 0);
  assert.ok(!shown.pwned);
  // Readable from a few metres: 36 px letters on a 1080p screen are 1 cm high on a 24" one.
  assert.ok(shown.entryPx >= 36, `entries are ${shown.entryPx} px`);
  for (const b of shown.boxes)
    assert.ok(b.lastEntry <= b.bottom + 1 && b.bottom <= 1080, `every entry of ${b.head} on the screen`);
  if (screenshotDir) await tab.screenshot(`${screenshotDir}/start-clock-start-list.png`);

  // One start place, and a name that is none.
  await load(tab, `${base}/list/?start=Start%202`);
  assert.ok(asked.some((url) => url === "/list/schedule.json?start=Start%202"), asked.join(" "));
  const place = JSON.parse(await tab.evaluate(`JSON.stringify({
    place: document.getElementById("place").textContent,
    names: [...document.querySelectorAll(".box.line .entry .name")].map((n) => n.textContent) })`));
  assert.deepStrictEqual(place, { place: "Start 2", names: ["Bo Ek"] });
  await load(tab, `${base}/list/?start=%3Ci%3ENowhere`);
  assert.strictEqual(await tab.evaluate(`document.getElementById("place").textContent`), "No start place named <i>Nowhere");
}

(async () => {
  const page = await servedPage();
  const server = await startServer(page);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = new Chromium(chromiumPath);
  try {
    await whatRunnersRead(browser, base);
    await themeKept(browser, base);
    await contrast(browser, base);
    await countdownSizes(browser, base);
    await everyLanguageFits(browser, base);
  } finally {
    await browser.close();
    server.close();
  }
  console.log("all passed");
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
