// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sensephonetics.h"

// The readings of espeak-ng's British English voice, as IPA ("the house" → "ðə hˈaʊs"). The engine
// is started on the first call and kept for the process (it keeps its state in globals). Throws
// Failure when espeak-ng or its British voice cannot be started.
ReadAloud EspeakReadAloud();
