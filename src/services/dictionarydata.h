// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DictionaryLookups;

// What the dictionary screen reads: the lookups on the word database of the run.
class DictionaryData {
public:
    virtual ~DictionaryData() = default;
    // The dictionary's lookups; nullptr while the word database is not open.
    virtual const DictionaryLookups* lookups() = 0;
};
