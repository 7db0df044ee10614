// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The word database of the fixture lexicon (data/fixture), built once per test program with the
// authoring tool's library into a temporary program folder. Tests that change the file copy it.
QString FixtureWordDbPath();

// A new program folder (removed with the test program's temporary files) holding a copy of the
// fixture word database.
QString CopyOfFixtureProgramFolder();
