#pragma once

class QRegularExpression;

// One pattern of every typed code of the legacy emoticons, in legacy order,
// case-sensitive: a document search finds all codes in one pass. Built on
// first use.
const QRegularExpression& emoticonCodesRegex();

// The length of the shortest typed code once the pattern is built; 1 before.
// A selection shorter than this holds no code.
int emoticonCodesShortestLength();
