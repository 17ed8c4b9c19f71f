// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole report for the entry "012" (tabs before the transpositions).
inline constexpr char kReport012[] = R"(analysing set...

cardinality   : 3
info          : 3-1*     BACH/Chromatic Trimirror
number        : 1

original set  : 012
normal form   : 012
prime form    : 012

inverse       : 0ba
inv. normal.  : 012
int. vector   : 210000

m7 transform  : 072
m7 prime form : 027
m7 int. vector: 010020

transpositions:

original
	012 012
	b01 01b
	ab0 0ab

m7 transform
	072 072
	507 075
	a50 0a5

------------------------------------------------------------

)";
