// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>

// The labels of the report lines whose value is a set, as the set analysis, the set-class
// profile and the comparison write them before their colon. The clock face follows the caret
// onto any of these lines and reads the set after the colon, so the reports and the clock share
// these constants instead of copies.

// The set analysis.
inline constexpr char kOriginalSetLabel[] = "original set";
inline constexpr char kNormalFormLabel[] = "normal form";
inline constexpr char kPrimeFormLabel[] = "prime form";
inline constexpr char kInverseLabel[] = "inverse";
inline constexpr char kInverseNormalLabel[] = "inv. normal.";
inline constexpr char kM7TransformLabel[] = "m7 transform";
inline constexpr char kM7PrimeFormLabel[] = "m7 prime form";
// The set-class profile.
inline constexpr char kPitchClassesLabel[] = "pitch classes";
inline constexpr char kNormalOrderLabel[] = "normal order";
inline constexpr char kFortePrimeFormLabel[] = "prime form (Forte)";
inline constexpr char kRahnPrimeFormLabel[] = "prime form (Rahn)";
inline constexpr char kComplementLabel[] = "complement";
inline constexpr char kM5Label[] = "M5";
// The comparison of two sets.
inline constexpr char kSetALabel[] = "set A";
inline constexpr char kSetBLabel[] = "set B";

inline constexpr const char* kSetLineLabels[] = {
    kOriginalSetLabel,
    kNormalFormLabel,
    kPrimeFormLabel,
    kInverseLabel,
    kInverseNormalLabel,
    kM7TransformLabel,
    kM7PrimeFormLabel,
    kPitchClassesLabel,
    kNormalOrderLabel,
    kFortePrimeFormLabel,
    kRahnPrimeFormLabel,
    kComplementLabel,
    kM5Label,
    kSetALabel,
    kSetBLabel,
};
