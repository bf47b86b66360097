// Every word the start clock page shows, in each language of the program.
// The page speaks the first of the browser's languages it has, whole: a
// language missing a word is not offered, so a screen never shows a mix.
// "{name}" stands for a value put in.
"use strict";
const StartClockWords = (() => {
  const kWords = {
    en: {
      title: "Start clock", connecting: "Connecting", before: "Before the first start", running: "Running",
      after: "After the last start", empty: "No starts", nextStartIn: "Next start in", nextStart: "Next start",
      nextMessage: "Next message", messageAt: "\u201c{says}\u201d at {at}", nothing: "\u2014",
      noConnection: "No connection to the start clock", connectionLost: "Connection lost: the clock runs on",
      startLine: "Start", box: "\u2212{minutes}", noSuchPlace: "No start place named {place}",
      themeButton: "Light or dark", fullScreenButton: "Full screen", timeOfDay: "Time of day",
      countdown: "Seconds to the next start",
    },
    de: {
      title: "Startuhr", connecting: "Verbinde", before: "Vor dem ersten Start", running: "L\u00e4uft",
      after: "Nach dem letzten Start", empty: "Keine Starts", nextStartIn: "N\u00e4chster Start in",
      nextStart: "N\u00e4chster Start", nextMessage: "N\u00e4chste Ansage", messageAt: "\u201e{says}\u201c um {at}",
      nothing: "\u2014", noConnection: "Keine Verbindung zur Startuhr",
      connectionLost: "Verbindung verloren: die Uhr l\u00e4uft weiter", startLine: "Start", box: "\u2212{minutes}",
      noSuchPlace: "Kein Startort namens {place}", themeButton: "Hell oder dunkel", fullScreenButton: "Vollbild",
      timeOfDay: "Uhrzeit", countdown: "Sekunden bis zum n\u00e4chsten Start",
    },
    fr: {
      title: "Horloge de d\u00e9part", connecting: "Connexion", before: "Avant le premier d\u00e9part",
      running: "En cours", after: "Apr\u00e8s le dernier d\u00e9part", empty: "Aucun d\u00e9part",
      nextStartIn: "Prochain d\u00e9part dans", nextStart: "Prochain d\u00e9part", nextMessage: "Prochain message",
      messageAt: "\u00ab\u00a0{says}\u00a0\u00bb \u00e0 {at}", nothing: "\u2014",
      noConnection: "Pas de connexion \u00e0 l\u2019horloge de d\u00e9part",
      connectionLost: "Connexion perdue\u00a0: l\u2019horloge continue", startLine: "D\u00e9part",
      box: "\u2212{minutes}", noSuchPlace: "Aucun lieu de d\u00e9part nomm\u00e9 {place}",
      themeButton: "Clair ou sombre", fullScreenButton: "Plein \u00e9cran", timeOfDay: "Heure",
      countdown: "Secondes jusqu\u2019au prochain d\u00e9part",
    },
    sv: {
      title: "Startklocka", connecting: "Ansluter", before: "F\u00f6re f\u00f6rsta start", running: "P\u00e5g\u00e5r",
      after: "Efter sista start", empty: "Inga starter", nextStartIn: "N\u00e4sta start om",
      nextStart: "N\u00e4sta start", nextMessage: "N\u00e4sta meddelande", messageAt: "\u201d{says}\u201d kl. {at}",
      nothing: "\u2014", noConnection: "Ingen anslutning till startklockan",
      connectionLost: "Anslutningen bruten: klockan g\u00e5r vidare", startLine: "Start", box: "\u2212{minutes}",
      noSuchPlace: "Ingen startplats som heter {place}", themeButton: "Ljust eller m\u00f6rkt",
      fullScreenButton: "Helsk\u00e4rm", timeOfDay: "Klockslag", countdown: "Sekunder till n\u00e4sta start",
    },
    nb: {
      title: "Startklokke", connecting: "Kobler til", before: "F\u00f8r f\u00f8rste start", running: "P\u00e5g\u00e5r",
      after: "Etter siste start", empty: "Ingen starter", nextStartIn: "Neste start om", nextStart: "Neste start",
      nextMessage: "Neste melding", messageAt: "\u00ab{says}\u00bb kl. {at}", nothing: "\u2014",
      noConnection: "Ingen forbindelse med startklokken", connectionLost: "Forbindelsen er brutt: klokken g\u00e5r videre",
      startLine: "Start", box: "\u2212{minutes}", noSuchPlace: "Ingen startplass med navnet {place}",
      themeButton: "Lyst eller m\u00f8rkt", fullScreenButton: "Fullskjerm", timeOfDay: "Klokkeslett",
      countdown: "Sekunder til neste start",
    },
    fi: {
      title: "L\u00e4ht\u00f6kello", connecting: "Yhdistet\u00e4\u00e4n", before: "Ennen ensimm\u00e4ist\u00e4 l\u00e4ht\u00f6\u00e4",
      running: "K\u00e4ynniss\u00e4", after: "Viimeisen l\u00e4hd\u00f6n j\u00e4lkeen", empty: "Ei l\u00e4ht\u00f6j\u00e4",
      nextStartIn: "Seuraavaan l\u00e4ht\u00f6\u00f6n", nextStart: "Seuraava l\u00e4ht\u00f6", nextMessage: "Seuraava kuulutus",
      messageAt: "\u201d{says}\u201d klo {at}", nothing: "\u2014", noConnection: "Ei yhteytt\u00e4 l\u00e4ht\u00f6kelloon",
      connectionLost: "Yhteys katkesi: kello k\u00e4y edelleen", startLine: "L\u00e4ht\u00f6", box: "\u2212{minutes}",
      noSuchPlace: "L\u00e4ht\u00f6paikkaa {place} ei ole", themeButton: "Vaalea tai tumma", fullScreenButton: "Koko n\u00e4ytt\u00f6",
      timeOfDay: "Kellonaika", countdown: "Sekuntia seuraavaan l\u00e4ht\u00f6\u00f6n",
    },
    es: {
      title: "Reloj de salida", connecting: "Conectando", before: "Antes de la primera salida", running: "En curso",
      after: "Despu\u00e9s de la \u00faltima salida", empty: "Sin salidas", nextStartIn: "Pr\u00f3xima salida en",
      nextStart: "Pr\u00f3xima salida", nextMessage: "Pr\u00f3ximo mensaje", messageAt: "\u00ab{says}\u00bb a las {at}",
      nothing: "\u2014", noConnection: "Sin conexi\u00f3n con el reloj de salida",
      connectionLost: "Conexi\u00f3n perdida: el reloj sigue", startLine: "Salida", box: "\u2212{minutes}",
      noSuchPlace: "Ning\u00fan lugar de salida llamado {place}", themeButton: "Claro u oscuro",
      fullScreenButton: "Pantalla completa", timeOfDay: "Hora", countdown: "Segundos hasta la pr\u00f3xima salida",
    },
    it: {
      title: "Orologio di partenza", connecting: "Connessione", before: "Prima della prima partenza",
      running: "In corso", after: "Dopo l\u2019ultima partenza", empty: "Nessuna partenza",
      nextStartIn: "Prossima partenza tra", nextStart: "Prossima partenza", nextMessage: "Prossimo messaggio",
      messageAt: "\u00ab{says}\u00bb alle {at}", nothing: "\u2014",
      noConnection: "Nessuna connessione con l\u2019orologio di partenza",
      connectionLost: "Connessione persa: l\u2019orologio continua", startLine: "Partenza", box: "\u2212{minutes}",
      noSuchPlace: "Nessun luogo di partenza chiamato {place}", themeButton: "Chiaro o scuro",
      fullScreenButton: "Schermo intero", timeOfDay: "Ora del giorno", countdown: "Secondi alla prossima partenza",
    },
    cs: {
      title: "Startovn\u00ed hodiny", connecting: "P\u0159ipojov\u00e1n\u00ed", before: "P\u0159ed prvn\u00edm startem",
      running: "Prob\u00edh\u00e1", after: "Po posledn\u00edm startu", empty: "\u017d\u00e1dn\u00e9 starty",
      nextStartIn: "Dal\u0161\u00ed start za", nextStart: "Dal\u0161\u00ed start", nextMessage: "Dal\u0161\u00ed hl\u00e1\u0161en\u00ed",
      messageAt: "\u201e{says}\u201c v {at}", nothing: "\u2014", noConnection: "\u017d\u00e1dn\u00e9 spojen\u00ed se startovn\u00edmi hodinami",
      connectionLost: "Spojen\u00ed ztraceno: hodiny b\u011b\u017e\u00ed d\u00e1l", startLine: "Start", box: "\u2212{minutes}",
      noSuchPlace: "\u017d\u00e1dn\u00e9 startovn\u00ed m\u00edsto jm\u00e9nem {place}", themeButton: "Sv\u011btl\u00e9 nebo tmav\u00e9",
      fullScreenButton: "Cel\u00e1 obrazovka", timeOfDay: "Denn\u00ed \u010das", countdown: "Sekundy do dal\u0161\u00edho startu",
    },
  };
  // Norwegian is written as Bokmål here, whichever of its tags the browser sends.
  const kSameAs = { no: "nb", nn: "nb" };

  function complete(language) {
    const words = kWords[language];
    return words !== undefined && Object.keys(kWords.en).every((key) => typeof words[key] === "string");
  }

  // The language of the first tag ("de-AT", "fr") the page has, else English.
  function choose(tags) {
    for (const tag of tags || []) {
      const primary = String(tag).toLowerCase().split(/[-_]/)[0];
      const language = kSameAs[primary] || primary;
      if (complete(language))
        return language;
    }
    return "en";
  }

  return { languages: Object.keys(kWords), choose, words: (language) => kWords[complete(language) ? language : "en"] };
})();

if (typeof module !== "undefined")
  module.exports = StartClockWords;
