// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels of the report lines whose value is a set, as the set analysis, the set-class
// profile and the comparison write them before their colon, each line marked from its label to
// the end of its set. The set inspector's facts use the profile's labels too, so the two keep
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
