// The start clock page's words under node, on the very script the page
// inlines: node PageWordsTest.js <display/page/PageWords.js>
"use strict";
const assert = require("assert");
const W = require(process.argv[2]);

const placeholders = (text) => (text.match(/\{\w+\}/g) || []).sort().join(" ");

// Every language has every word, with the same values put in, and no word
// left in English where the language has its own.
const english = W.words("en");
assert.deepStrictEqual(W.languages.sort(), ["cs", "de", "en", "es", "fi", "fr", "it", "nb", "sv"]);
for (const language of W.languages) {
  const words = W.words(language);
  assert.deepStrictEqual(Object.keys(words).sort(), Object.keys(english).sort(), language);
  for (const key of Object.keys(english)) {
    assert.strictEqual(placeholders(words[key]), placeholders(english[key]), `${language} ${key}`);
    if (language !== "en" && ["before", "nextStartIn", "noConnection"].includes(key))
      assert.notStrictEqual(words[key], english[key], `${language} ${key} is still English`);
  }
}

// The first of the browser's languages that the page has, by its primary tag.
const cases = [
  [["de-AT", "en"], "de"],
  [["pt-BR", "fr-CH", "de"], "fr"],
  [["no"], "nb"],
  [["nn-NO"], "nb"],
  [["nb_NO"], "nb"],
  [["FI"], "fi"],
  [["pt", "ja"], "en"],
  [[], "en"],
  [undefined, "en"],
  [["<script>"], "en"],
];
for (const [tags, expected] of cases)
  assert.strictEqual(W.choose(tags), expected, JSON.stringify(tags));
// An unknown language never falls through to missing words.
assert.strictEqual(W.words("xx"), english);
console.log("page words: ok");
