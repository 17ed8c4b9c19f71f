// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/init.h>

#include "app/app.h"
#include "app/terminal_answers.h"

wxIMPLEMENT_APP_NO_MAIN(App);

int main(int argc, char** argv) {
    const int answered = AnswerOnTheTerminal(argc, argv);
    // Any non-negative result ends the program as its exit status; a negative one starts the
    // toolkit.
    if (answered >= 0)
        return answered;
    return wxEntry(argc, argv);
}
