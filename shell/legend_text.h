// The legend of the ? pages as text, for a page that shows it beside the screen: the same
// table, in the language of the run, as a JSON array of {"title"} and {"label", "text"}
// (a sentence and the rows that go on with it, joined).
#pragma once
#include <string>

std::string LegendeTexte();

extern "C" {
// The page's call: the same; the text lives until the next call.
const char* portrait_legend();
}
