// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class Ask;

// The learner's profile as the scheduling engine sees it: how fast they type (seconds per key),
// how well they remember, how much they have learned, and a few options. The main window owns one
// for the whole run; it is loaded at log-in and its learned counts are refreshed around groups.
// The typing level is the one figure the engine learns itself: the keys of the run are credited
// here and hFingerLevel() moves the stored level towards their average.
class User {
public:
    // The typing level a new user starts with (seconds per key).
    static constexpr float kNewUserSpellLevel = 0.8f;

    QString Name;
    float SpellLevel = kNewUserSpellLevel; // seconds per key (Users.zfsp)
    float Jiyilu = 0.0f;                   // memory rate, 0 to 1
    float Jiyili = 0.0f;                   // memory capacity, 0 to 1
    float UseTime = 0.0f;                  // minutes of use in total (Users.sysj)
    qint32 LearnMeanCnt = 0;               // meaning items answered at least once or deleted
    qint32 LearnWordCnt = 0;               // the same for spelling
    qint32 LearnDictCnt = 0;               // the same for dictation
    qint32 LearnMaxCnt = 0;                // learned items as the statistics count them (preview)
    qint32 YuxiCnt = 0;                    // book entries taken into learning
    int LearnCnt = 0;                      // questions shown since the last rest reminder
    float KeyTimes = 0.0f;                 // seconds credited to the keys of this run
    int KeyCnt = 0;                        // keys credited in this run
    bool OpenSpeak = false;                // read words aloud
    QString TTSKind;                       // which voice speaks
    bool NullLogin = false;
    bool UpperShow = false;

    // Credits one key of an attempt after its first key: `elapsed` seconds since the previous
    // key. A pause of more than 2.18 levels before a key other than Back-space marks the attempt as
    // thought over. The credited time is two levels for a Back-space after more than two levels,
    // one level for a blank typed faster than one level, else the pause itself but at most 1.6
    // levels; a Back-space also adds one level to the attempt's back-space time. Returns the
    // credited time, which is added to KeyTimes (and 1 to KeyCnt).
    float CreditKey(Ask& ask, float elapsed, bool backSpace, bool blank);

    // The typing level after this run's keys: the stored level when no key was credited; else it
    // moves halfway towards the run's average seconds per key when that is faster, a tenth of the
    // way when it is slower; never below 0.2.
    float hFingerLevel() const;
};

// Reads an option value as a flag: "1", "-1" and "True" (any case) are set, anything else is not.
bool OptionFlag(const QString& value);
