// SPDX-License-Identifier: GPL-3.0-or-later
// Every topic family and game of the program. A new tab adds its registration here, once.
#pragma once

#include "topics/registration.h"

namespace tf::topics {

Registration arithmeticRegistration();  // arithmetic/
Registration decimalRegistration();     // decimal/
Registration timeRegistration();        // time/
Registration patternRegistration();     // patterns/
Registration teachingRegistration();    // teaching/
Registration levelGameRegistration();   // arithmetic/ (the level game of 加减乘除)
Registration conceptsRegistration();    // concepts/
Registration puzzleRegistration();      // puzzles/
Registration lectureRegistration();     // lectures/
Registration fractionsRegistration();   // fractions/
Registration fourOpsRegistration();     // four_ops/
Registration divisorRegistration();     // divisors/
Registration gamesRegistration();       // games_tab/
Registration wordProblemRegistration(); // word_problems/
Registration papersRegistration();      // papers/

// In this order: rows of equal order run in it.
const std::vector<Registration>& allRegistrations();

}  // namespace tf::topics
