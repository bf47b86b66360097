// The start clock page's arithmetic, run under node on the very script the
// page inlines: node ClockLogicTest.js <display/page/ClockLogic.js>
"use strict";
const assert = require("assert");
const L = require(process.argv[2]);

const failures = [];
function check(name, fn) {
  try {
    fn();
  } catch (e) {
    failures.push(name);
    console.error(`FAILED ${name}\n${e.stack}`);
  }
}

// A day laid like the server lays it: the local midnight of 16 Dec 2026 in a
// zone at UTC+01:00, starts a minute apart from 14:00 to 14:03.
const kHour = 3600000, kMinute = 60000;
const utcOffsetMs = kHour;
const day = Date.UTC(2026, 11, 16) - utcOffsetMs;
const at = (h, m, s = 0, ms = 0) => day + h * kHour + m * kMinute + s * 1000 + ms;
const schedule = {
  serverTimeMs: at(13, 0), utcOffsetMs, dayMs: day,
  starts: [at(14, 0), at(14, 1), at(14, 2), at(14, 3)],
  moments: [
    { at: at(14, 0), start: at(14, 0), name: "Go" },
    { at: at(14, 0, 30), start: at(14, 0), name: "Thirty" },
    { at: at(14, 1), start: at(14, 1), name: "Go" },
    { at: at(14, 1, 30), start: at(14, 1), name: "Thirty" },
    { at: at(14, 2), start: at(14, 2), name: "Go" },
    { at: at(14, 2, 30), start: at(14, 2), name: "Thirty" },
    { at: at(14, 3), start: at(14, 3), name: "Go" },
    { at: at(14, 3, 30), start: at(14, 3), name: "Thirty" },
  ],
};

// A browser whose clock is five minutes behind the server's, on a network
// whose delays vary: the smallest round trip gives the offset, and the clock
// shown from it is the server's within 50 ms.
check("offset to a server five minutes ahead", () => {
  const trueOffset = 5 * kMinute;
  let seed = 7;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  for (let trial = 0; trial < 200; ++trial) {
    const samples = [];
    let local = 1000 + trial * 60000;
    for (let i = 0; i < 5; ++i) {
      const up = 2 + random() * 80, down = 2 + random() * 80; // unequal ways
      const sent = local;
      const server = sent + up + trueOffset;
      const received = sent + up + down;
      samples.push({ sent, received, server });
      local = received + 5;
    }
    const best = L.bestOffset(samples);
    const smallest = Math.min(...samples.map((s) => s.received - s.sent));
    assert.strictEqual(best.roundTrip, smallest);
    assert.ok(Math.abs(best.offset - trueOffset) <= best.roundTrip / 2 + 1e-9, `trial ${trial}`);
  }
  // The wanted case: one quick answer among slow ones keeps the error small.
  const samples = [
    { sent: 0, received: 400, server: 390 + trueOffset },        // answer held 390 ms on the way back
    { sent: 500, received: 520, server: 512 + trueOffset },      // quick
    { sent: 600, received: 900, server: 610 + trueOffset },       // slow the other way
  ];
  const best = L.bestOffset(samples);
  assert.ok(Math.abs(best.offset - trueOffset) <= 10);
  // The browser reads 13:55:00.5 when the server reads 14:00:00.5.
  const localNow = at(14, 0, 0, 500) - trueOffset;
  assert.strictEqual(L.timeOfDay(localNow, utcOffsetMs), "13:55:00");
  assert.strictEqual(L.timeOfDay(localNow + best.offset, utcOffsetMs), "14:00:00");
  assert.strictEqual(L.view(schedule, localNow + best.offset).state, "running");
});

check("measurements that cannot be used are skipped", () => {
  assert.strictEqual(L.bestOffset([]), null);
  assert.strictEqual(L.bestOffset([{ sent: 10, received: 5, server: 7 }]), null);
  assert.strictEqual(L.bestOffset([{ sent: 0, received: 5, server: NaN }]), null);
  assert.strictEqual(L.bestOffset([{ sent: 0, received: 50, server: 100 }, { sent: 60, received: 59, server: 0 }]).offset, 75);
});

// The server's time of day, whatever zone the device is in.
check("time of day in the server's zone", () => {
  const cases = [
    [Date.UTC(2026, 11, 16, 13, 0, 0), 0, "13:00:00"],
    [Date.UTC(2026, 11, 16, 13, 0, 0), kHour, "14:00:00"],
    [Date.UTC(2026, 11, 16, 13, 0, 0), 5.5 * kHour, "18:30:00"],
    [Date.UTC(2026, 11, 16, 2, 15, 9), -3 * kHour, "23:15:09"],
    [Date.UTC(2026, 11, 16, 23, 59, 59, 999), 0, "23:59:59"],
    [Date.UTC(2026, 11, 16, 23, 0, 0), 14 * kHour, "13:00:00"],
  ];
  for (const zone of ["UTC", "Pacific/Kiritimati", "America/Los_Angeles"]) {
    process.env.TZ = zone;
    for (const [ms, offset, text] of cases)
      assert.strictEqual(L.timeOfDay(ms, offset), text, `${ms} ${offset} in ${zone}`);
  }
});

check("countdown text", () => {
  const cases = [[0, "0"], [9, "9"], [10, "10"], [59, "59"], [60, "1:00"], [61, "1:01"], [3599, "59:59"],
                 [3600, "1:00:00"], [7384, "2:03:04"]];
  for (const [seconds, text] of cases)
    assert.strictEqual(L.countdownText(seconds), text, String(seconds));
});

// What the page shows along the schedule.
check("views along the schedule", () => {
  const cases = [
    // now, state, countdown, last ten, next start, next message
    [at(13, 0), "before", "1:00:00", false, "14:00:00", "Go at 14:00:00"],
    [at(13, 59, 49, 999), "before", "11", false, "14:00:00", "Go at 14:00:00"],
    [at(13, 59, 50), "before", "10", true, "14:00:00", "Go at 14:00:00"],
    [at(13, 59, 59, 1), "before", "1", true, "14:00:00", "Go at 14:00:00"],
    [at(14, 0), "running", "0", true, "14:00:00", "Thirty at 14:00:30"],
    [at(14, 0, 0, 999), "running", "0", true, "14:00:00", "Thirty at 14:00:30"],
    [at(14, 0, 1), "running", "59", false, "14:01:00", "Thirty at 14:00:30"],
    [at(14, 0, 40), "running", "20", false, "14:01:00", "Go at 14:01:00"],
    [at(14, 2, 59, 500), "running", "1", true, "14:03:00", "Go at 14:03:00"],
    [at(14, 3), "running", "0", true, "14:03:00", "Thirty at 14:03:30"],
    [at(14, 3, 1), "after", "", false, "", "Thirty at 14:03:30"],
    [at(14, 3, 31), "after", "", false, "", null],
    [at(23, 59, 59), "after", "", false, "", null],
  ];
  for (const [now, state, countdown, lastTen, nextStart, nextMessage] of cases) {
    const v = L.view(schedule, now);
    const label = L.timeOfDay(now, utcOffsetMs) + "+" + (now % 1000);
    assert.strictEqual(v.time, L.timeOfDay(now, utcOffsetMs), label);
    assert.strictEqual(v.state, state, label);
    assert.strictEqual(v.countdownText, countdown, label);
    assert.strictEqual(v.lastTen, lastTen, label);
    assert.strictEqual(v.nextStart, nextStart, label);
    assert.strictEqual(v.nextMessage ? `${v.nextMessage.says} at ${v.nextMessage.at}` : null, nextMessage, label);
  }
});

// A message is shown by what it says when the server knows it.
check("messages by what they say", () => {
  const said = { ...schedule, moments: schedule.moments.map((m) => ({ ...m, says: m.name === "Go" ? "14:01" : m.name })) };
  assert.strictEqual(L.view(said, at(13, 0)).nextMessage.says, "14:01");
});

// The boxes of the start area: the next start is the start line, the three
// after it -1, -2 and -3, each with the entries that start then.
check("the start area's boxes", () => {
  const entry = (h, m, s, name) => ({ start: at(h, m, s), bib: "", name, class: "", club: "", place: "" });
  const listed = {
    ...schedule,
    starts: [at(14, 0), at(14, 1), at(14, 2), at(14, 3), at(14, 4)],
    entries: [entry(14, 0, 0, "A"), entry(14, 0, 0, "B"), entry(14, 1, 0, "C"), entry(14, 3, 0, "D"),
              entry(14, 4, 0, "E"), entry(14, 2, 30, "off the schedule")],
  };
  const shown = (now) => L.view(listed, now).boxes.map((b) => `${b.box}@${b.time}:${b.entries.map((e) => e.name).join("")}`);
  assert.deepStrictEqual(shown(at(13, 0)), ["3@14:03:00:D", "2@14:02:00:", "1@14:01:00:C", "0@14:00:00:AB"]);
  assert.deepStrictEqual(shown(at(14, 0, 0, 500)), ["3@14:03:00:D", "2@14:02:00:", "1@14:01:00:C", "0@14:00:00:AB"]);
  assert.deepStrictEqual(shown(at(14, 1, 50)), ["2@14:04:00:E", "1@14:03:00:D", "0@14:02:00:"]);
  assert.deepStrictEqual(shown(at(14, 5)), []);
  assert.deepStrictEqual(L.view(schedule, at(13, 0)).boxes, [], "no start list, no boxes");
});

check("a schedule with no start", () => {
  const v = L.view({ utcOffsetMs: 0, starts: [], moments: [] }, Date.UTC(2026, 0, 1, 8, 0, 0));
  assert.deepStrictEqual([v.state, v.time, v.countdown, v.nextStart, v.nextMessage], ["empty", "08:00:00", null, "", null]);
});

if (failures.length) {
  console.error(`${failures.length} failed: ${failures.join(", ")}`);
  process.exit(1);
}
console.log("all passed");
