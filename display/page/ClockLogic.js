// The start clock's arithmetic, apart from the page so that it can be
// tested on its own: the offset to the server's clock, the server's time of
// day and what the clock shows at a moment of the schedule.
"use strict";
const StartClockLogic = (() => {
  // A start stays on the clock this long after it has come, showing 0.
  const kHoldMs = 1000;

  // One measurement: the local clock when the request left and when the
  // answer came, and the server's clock in the answer.
  function roundTrip(sample) {
    return sample.received - sample.sent;
  }

  // The server's clock minus the local one, from the measurement with the
  // smallest round trip: its answer waited least, so the midpoint is closest
  // to the moment the server read its clock.
  function bestOffset(samples) {
    let best = null;
    for (const s of samples) {
      if (s.received >= s.sent && Number.isFinite(s.server) && (!best || roundTrip(s) < roundTrip(best)))
        best = s;
    }
    if (!best)
      return null;
    return { offset: best.server - (best.sent + best.received) / 2, roundTrip: roundTrip(best) };
  }

  function pad(n) {
    return String(n).padStart(2, "0");
  }

  // HH:MM:SS of the server's local time. The server's UTC offset moves the
  // moment into its zone and the UTC fields read it, so the device's own
  // zone never matters.
  function timeOfDay(ms, utcOffsetMs) {
    const d = new Date(Math.floor((ms + utcOffsetMs) / 1000) * 1000);
    return pad(d.getUTCHours()) + ":" + pad(d.getUTCMinutes()) + ":" + pad(d.getUTCSeconds());
  }

  // The first index whose value is later than `ms` (the list is sorted).
  function firstLater(values, ms) {
    let lo = 0, hi = values.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (values[mid] > ms) hi = mid;
      else lo = mid + 1;
    }
    return lo;
  }

  // The seconds shown before a start: 2.3 s before it shows 3, on it 0.
  function secondsLeft(ms) {
    return Math.max(0, Math.ceil(ms / 1000));
  }

  function countdownText(seconds) {
    const h = Math.floor(seconds / 3600), m = Math.floor(seconds / 60) % 60, s = seconds % 60;
    if (h > 0)
      return h + ":" + pad(m) + ":" + pad(s);
    if (m > 0)
      return m + ":" + pad(s);
    return String(s);
  }

  // The boxes of a start area for the next starts from index `next`: the
  // last is the start line (the next start), the ones before it -1, -2, -3
  // minutes... of the starts after it, each with the entries that start then.
  const kBoxes = 4;
  function boxes(schedule, next) {
    const starts = schedule.starts || [];
    const entries = schedule.entries || [];
    if (entries.length === 0)
      return [];
    const offset = schedule.utcOffsetMs || 0;
    const second = (ms) => Math.round(ms / 1000);
    const result = [];
    for (let i = Math.min(starts.length, next + kBoxes) - 1; i >= next; --i) {
      result.push({
        box: i - next,
        time: timeOfDay(starts[i], offset),
        entries: entries.filter((e) => second(e.start) === second(starts[i])),
      });
    }
    return result;
  }

  // Everything the page shows at server time `now` for a schedule as
  // /schedule.json gives it.
  function view(schedule, now) {
    const starts = schedule.starts || [];
    const moments = schedule.moments || [];
    const offset = schedule.utcOffsetMs || 0;
    const result = {
      time: timeOfDay(now, offset),
      state: "empty",
      countdown: null,
      countdownText: "",
      lastTen: false,
      nextStart: "",
      nextMessage: null,
      boxes: [],
    };
    if (starts.length === 0)
      return result;
    const last = starts[starts.length - 1];
    result.state = now < starts[0] ? "before" : now >= last + kHoldMs ? "after" : "running";
    const next = firstLater(starts, now - kHoldMs);
    if (next < starts.length) {
      result.countdown = secondsLeft(starts[next] - now);
      result.countdownText = countdownText(result.countdown);
      result.lastTen = result.countdown <= 10;
      result.nextStart = timeOfDay(starts[next], offset);
      result.boxes = boxes(schedule, next);
    }
    const ats = moments.map((m) => m.at);
    const message = firstLater(ats, now);
    if (message < moments.length)
      result.nextMessage = { says: moments[message].says || moments[message].name,
                             at: timeOfDay(moments[message].at, offset),
                             inSeconds: secondsLeft(moments[message].at - now) };
    return result;
  }

  return { kHoldMs, kBoxes, bestOffset, timeOfDay, secondsLeft, countdownText, view };
})();

if (typeof module !== "undefined")
  module.exports = StartClockLogic;
