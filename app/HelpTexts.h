#pragma once

class QString;

// The text of the help box: what to choose, and how a question is asked and answered.
QString HelpText();
// The text of the about box: the program, its birds, and the version.
QString AboutText();
