/*
 * Holds the wording for the question about a fraction or an expansion, in French and in English,
 * and hands out the table of the current language. A screen takes a format from the table and
 * supplies the arguments, so both tables must use the same conversions in the same order, field by
 * field. Accented console texts go through _cp to become code page 437, while astuce and range
 * stay in UTF-8 for the window title.
 */
#include "common/screen/textes_question.h"

#include "common/screen/textes.h"
#include "platform/text/text.h"

namespace {

// The limits 5550 and 5549 are plain text in both tables, so changing a limit in code does not
// change these messages. A reason may leave out the trailing %ld, as printf ignores surplus
// arguments, but it cannot use %ld without %s before it.
constexpr TextesQuestion kFrancais = {
    .titre = "fraction",
    .invite = "Fraction ou développement (base %ld) :\n"_cp,
    .refus = "\n%s : '%s'",
    .offre = "\n%s : %s ?",
    .oui_non = "\n<Entrée> pour la prendre, <Esc> pour revenir"_cp,
    .sans_fin = "\n%ld/%ld : tout développement se termine en base %ld, rien n'est pointé"_cp,
    .zero = "\n%ld/%ld : le résidu 0 n'est sur aucune période, rien n'est pointé"_cp,
    .raisons =
        {
            "",
            "Ni une fraction k/n ni un développement 0,(...)"_cp,
            "Pas de signe : la fraction est entre 0 et 1",
            "Partie entière %s : la fraction est entre 0 et 1"_cp,
            "'%s' n'est pas un chiffre de la base %ld",
            "Parenthèse non fermée"_cp,
            "Une seule période entre parenthèses"_cp,
            "Période vide"_cp,
            "Période de chiffres %s : c'est un développement fini"_cp,
            "Division par zéro"_cp,
            "Dénominateur 1 : pas de portrait"_cp,
            "Dénominateur %s au-dessus de 5550"_cp,
            "Base %s au-dessus de 5549",
            "En base 0 ou 1, seules les fractions k/n sont prises",
            "Aucune fraction de dénominateur au plus 5550 n'a cette période"_cp,
            "Aucune fraction de dénominateur au plus 5550 ne commence ainsi"_cp,
        },
    .astuce = " — ? légende, Tab période, / fraction",
    .range = " - rangé en F12",
};

// A field omitted here would still compile and leave a null pointer.
constexpr TextesQuestion kAnglais = {
    .titre = "fraction",
    .invite = "Fraction or expansion (base %ld):\n",
    .refus = "\n%s: '%s'",
    .offre = "\n%s: %s ?",
    .oui_non = "\n<Enter> to take it, <Esc> to go back",
    .sans_fin = "\n%ld/%ld: every expansion ends in base %ld, nothing is pointed",
    .zero = "\n%ld/%ld: residue 0 lies on no period, nothing is pointed",
    .raisons =
        {
            "",
            "Neither a fraction k/n nor an expansion 0.(...)",
            "No sign: the fraction lies between 0 and 1",
            "Integer part %s: the fraction lies between 0 and 1",
            "'%s' is not a digit of base %ld",
            "Bracket not closed",
            "Only one period in brackets",
            "Empty period",
            "A period of digits %s is an expansion that ends",
            "Division by zero",
            "Denominator 1: no portrait",
            "Denominator %s above 5550",
            "Base %s above 5549",
            "In base 0 or 1, only fractions k/n are taken",
            "No fraction with a denominator up to 5550 has this period",
            "No fraction with a denominator up to 5550 begins so",
        },
    .astuce = " — ? legend, Tab period, / fraction",
    .range = " - kept under F12",
};

}  // namespace

// The language is looked up at each call, so a change takes effect at the next one.
const TextesQuestion& TxtQuestion() {
  return LangueCourante() == Langue::Anglais ? kAnglais : kFrancais;
}
