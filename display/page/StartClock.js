// The start clock page: keeps a clock in step with the server's, asks for
// the schedule and draws what StartClockLogic says to show.
"use strict";
(() => {
  const L = StartClockLogic;
  const kSamples = 5;             // requests in one measurement of the clock offset
  const kMeasureEveryMs = 60000;  // the device's clock drifts; measure again this often
  const kScheduleEveryMs = 10000; // the schedule follows changes on the day
  const kRetryMs = 5000;
  const kThemeKey = "startClockTheme";

  // "?lang=de" picks the page's language; else the browser's languages do.
  const language = StartClockWords.choose(
    [new URLSearchParams(location.search).get("lang"), ...(navigator.languages || [navigator.language])]
      .filter((tag) => tag));
  const kWords = StartClockWords.words(language);
  const word = (key, values = {}) => kWords[key].replace(/\{(\w+)\}/g, (all, name) => values[name]);

  // Digits drawn from segments, the same on every device and with no font to
  // load: each glyph is a list of lit segments in a 60 x 100 box.
  const kGlyphs = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g", " ": "",
  };
  const horizontal = (y) => `6,${y} 11,${y - 5} 49,${y - 5} 54,${y} 49,${y + 5} 11,${y + 5}`;
  const vertical = (x, y0, y1) => `${x},${y0} ${x + 5},${y0 + 5} ${x + 5},${y1 - 5} ${x},${y1} ${x - 5},${y1 - 5} ${x - 5},${y0 + 5}`;
  const kSegments = {
    a: horizontal(5), g: horizontal(50), d: horizontal(95),
    f: vertical(5, 6, 49), b: vertical(55, 6, 49), e: vertical(5, 51, 94), c: vertical(55, 51, 94),
  };
  const kDigitAdvance = 74, kColonAdvance = 30;

  function glyphSvg(ch, x) {
    if (ch === ":")
      return `<rect class="on" x="${x + 5}" y="24" width="12" height="12"/><rect class="on" x="${x + 5}" y="64" width="12" height="12"/>`;
    const lit = kGlyphs[ch] !== undefined ? kGlyphs[ch] : "g";
    return Object.keys(kSegments).map((s) =>
      `<polygon class="${lit.includes(s) ? "on" : "off"}" transform="translate(${x} 0)" points="${kSegments[s]}"/>`).join("");
  }

  // Draws `text` (or dashes in its shape when empty) into `element`, only when it changed.
  function drawDigits(element, text, emptyShape) {
    const shown = text || emptyShape.replace(/[0-9]/g, "-");
    if (element.dataset.value === text && element.dataset.shown === shown)
      return;
    let x = 0, parts = "";
    for (const ch of shown) {
      parts += glyphSvg(ch, x);
      x += ch === ":" ? kColonAdvance : kDigitAdvance;
    }
    element.innerHTML = `<svg viewBox="-2 -2 ${x - 10} 104" preserveAspectRatio="xMidYMid meet" aria-hidden="true">${parts}</svg>`;
    element.dataset.value = text;
    element.dataset.shown = shown;
    element.setAttribute("aria-label", text);
  }

  const byId = (id) => document.getElementById(id);
  const place = new URLSearchParams(location.search).get("start") || "";
  const scheduleUrl = "schedule.json" + (place ? "?start=" + encodeURIComponent(place) : "");
  let schedule = null;
  let offset = null;       // server clock minus performance.now()
  let roundTripMs = null;
  let lost = false;

  const serverNow = () => performance.now() + offset;

  // A server that does not answer must not stop the measuring for good.
  async function sample() {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), kRetryMs);
    const sent = performance.now();
    const response = await fetch(scheduleUrl, { cache: "no-store", signal: abort.signal })
      .finally(() => clearTimeout(timer));
    const received = performance.now();
    if (!response.ok)
      throw new Error("HTTP " + response.status);
    const json = await response.json();
    return { sent, received, server: json.serverTimeMs, json };
  }

  let measureTimer = null;
  let measuring = false;
  async function measure() {
    clearTimeout(measureTimer);
    if (measuring)
      return;
    measuring = true;
    const samples = [];
    try {
      for (let i = 0; i < kSamples; ++i)
        samples.push(await sample());
    } catch (e) {
      lost = true;
    }
    const best = L.bestOffset(samples);
    if (best) {
      offset = best.offset;
      roundTripMs = best.roundTrip;
      schedule = samples[samples.length - 1].json;
      lost = samples.length < kSamples;
    }
    measuring = false;
    measureTimer = setTimeout(measure, lost ? kRetryMs : kMeasureEveryMs);
    draw();
  }

  // Between measurements the schedule alone is asked for again, so an edit
  // or a delay reaches every screen within seconds.
  let scheduleTimer = null;
  async function refreshSchedule() {
    clearTimeout(scheduleTimer);
    if (!measuring && !lost) {
      try {
        schedule = (await sample()).json;
      } catch (e) {
        // The next measurement says whether the connection is lost.
      }
    }
    scheduleTimer = setTimeout(refreshSchedule, kScheduleEveryMs);
  }

  // Names come from the start list: always text, never markup.
  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function drawBoxes(boxes) {
    const area = byId("boxes");
    const key = JSON.stringify(boxes);
    if (area.dataset.key === key)
      return;
    area.dataset.key = key;
    area.replaceChildren();
    for (const b of boxes) {
      const box = element("section", b.box === 0 ? "box line" : "box");
      const head = element("div", "box-head");
      head.append(element("span", "box-name", b.box === 0 ? word("startLine") : word("box", { minutes: b.box })),
                  element("span", "box-time", b.time));
      box.append(head);
      for (const e of b.entries) {
        const line = element("div", "entry");
        for (const [part, text] of [["bib", e.bib], ["name", e.name], ["class", e.class], ["club", e.club]]) {
          if (text) line.append(element("span", part, text), " ");
        }
        box.append(line);
      }
      area.append(box);
    }
    area.hidden = boxes.length === 0;
  }

  function drawPlace() {
    const shown = byId("place");
    const known = !place || (schedule.places || []).includes(place);
    shown.textContent = !place ? "" : known ? place : word("noSuchPlace", { place });
    shown.classList.toggle("unknown", !known);
  }

  let tickTimer = null;
  function draw() {
    clearTimeout(tickTimer);
    if (offset === null || !schedule) {
      byId("sync").textContent = lost ? word("noConnection") : "";
      byId("sync").classList.toggle("lost", lost);
      return;
    }
    const now = serverNow();
    const v = L.view(schedule, now);
    drawDigits(byId("time"), v.time, "00:00:00");
    drawDigits(byId("countdown"), v.countdownText, "00");
    byId("state").textContent = word(v.state);
    byId("state").dataset.state = v.state;
    byId("next-start").textContent = v.nextStart || word("nothing");
    byId("next-message").textContent = v.nextMessage ? word("messageAt", v.nextMessage) : word("nothing");
    drawBoxes(v.boxes);
    drawPlace();
    const body = document.body;
    body.className = v.state;
    body.classList.toggle("with-boxes", v.boxes.length > 0);
    body.classList.toggle("last-ten", v.lastTen);
    body.classList.toggle("blink", v.lastTen && ((now % 1000) + 1000) % 1000 >= 500);
    byId("sync").textContent = lost ? word("connectionLost") : `\u00b1${Math.ceil(roundTripMs / 2)} ms`;
    byId("sync").classList.toggle("lost", lost);
    // Wake on the next half second of the server's clock, where the digits change or the block blinks.
    const wait = 500 - (((now % 500) + 500) % 500) + 2;
    tickTimer = setTimeout(draw, wait);
  }

  byId("fullscreen").addEventListener("click", () => {
    const root = document.documentElement;
    if (document.fullscreenElement)
      document.exitFullscreen();
    else if (root.requestFullscreen)
      root.requestFullscreen().catch(() => {});
    else if (root.webkitRequestFullscreen)
      root.webkitRequestFullscreen();
  });
  // The theme chosen is kept on this device (a browser that keeps nothing
  // simply follows the system's).
  function setTheme(theme) {
    const root = document.documentElement;
    root.classList.toggle("dark", theme === "dark");
    root.classList.toggle("light", theme === "light");
  }
  try {
    setTheme(localStorage.getItem(kThemeKey));
  } catch (e) { /* no storage */ }
  byId("theme").addEventListener("click", () => {
    const root = document.documentElement;
    const dark = root.classList.contains("dark") ||
      (!root.classList.contains("light") && matchMedia("(prefers-color-scheme: dark)").matches);
    const theme = dark ? "light" : "dark";
    setTheme(theme);
    try {
      localStorage.setItem(kThemeKey, theme);
    } catch (e) { /* no storage */ }
  });

  function putWords() {
    document.documentElement.lang = language;
    document.title = word("title");
    for (const e of document.querySelectorAll("[data-word]"))
      e.textContent = word(e.dataset.word);
    byId("state").textContent = word("connecting");
    byId("theme").title = word("themeButton");
    byId("fullscreen").title = word("fullScreenButton");
    byId("time").setAttribute("aria-label", word("timeOfDay"));
    byId("countdown").setAttribute("aria-label", word("countdown"));
  }
  // A phone that slept may have a clock that stood still and timers that
  // did not run: measure again at once.
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden)
      measure();
  });
  putWords();
  measure();
  scheduleTimer = setTimeout(refreshSchedule, kScheduleEveryMs);
})();
