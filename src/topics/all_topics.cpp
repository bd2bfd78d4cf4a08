// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/all_topics.h"

namespace tf::topics {

const std::vector<Registration>& allRegistrations() {
    // Built once, on the first call, as a function-local static; C++ runs that initialisation only
    // once even with concurrent callers, and every later call returns a reference to the same
    // vector.
    static const std::vector<Registration> all{
        arithmeticRegistration(), timeRegistration(),      decimalRegistration(),
        patternRegistration(),    levelGameRegistration(), teachingRegistration(),
        conceptsRegistration(),   puzzleRegistration(),    lectureRegistration(),
        fractionsRegistration(),
        fourOpsRegistration(),
        divisorRegistration(),
        gamesRegistration(),
        wordProblemRegistration(),
        papersRegistration(),
    };
    return all;
}

}  // namespace tf::topics
