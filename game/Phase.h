#pragma once

// What the next click on the start button does; the button's caption shows it ("Start", "Frage", "Antwort",
// "Stop").
enum class Phase { Start, Question, Answer, Stop };
