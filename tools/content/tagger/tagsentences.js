// Tags the words of the example sentences with their parts of speech (Penn Treebank tags).
//   node tagsentences.js MODULES_DIR < tokens > tags
// Each input line is one sentence, its tokens separated by tabs; each output line holds one tag per
// token, separated by tabs, in the same order. MODULES_DIR is the node_modules folder that holds
// wink-pos-tagger. The tagger reads the words as its own tokenizer cuts them ("doesn't" is "does"
// and "n't", "I'm" is "I" and "'m"); a token is given the tag of its first part.
'use strict';
const path = require('path');
const readline = require('readline');

const modules = process.argv[2];
if (!modules) {
    process.stderr.write('usage: node tagsentences.js MODULES_DIR\n');
    process.exit(2);
}
const tagger = require(path.join(path.resolve(modules), 'wink-pos-tagger'))();
const tokenizer = require(path.join(path.resolve(modules), 'wink-tokenizer'))();

function tagTokens(tokens) {
    const parts = [];
    const firstPart = [];
    for (const token of tokens) {
        const cut = tokenizer.tokenize(token);
        firstPart.push(parts.length);
        parts.push(...(cut.length > 0 ? cut : [{value: token, tag: 'word'}]));
    }
    const tagged = tagger.tag(parts);
    return firstPart.map((i) => tagged[i].pos);
}
const input = readline.createInterface({input: process.stdin, crlfDelay: Infinity});
const out = [];
input.on('line', (line) => {
    const tokens = line.length === 0 ? [] : line.split('\t');
    const tags = tokens.length === 0 ? [] : tagTokens(tokens);
    if (tags.length !== tokens.length || tags.some((tag) => !tag)) {
        process.stderr.write(`tagsentences: ${tokens.length} tokens gave ${tags.length} tags: ${line}\n`);
        process.exit(1);
    }
    out.push(tags.join('\t'));
});
input.on('close', () => {
    process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});
