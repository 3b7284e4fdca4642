/*
 * Recolours an edit box by editing a copy of its palette, Base for the background and Text for the
 * text.
 */
#include "Colours.h"

#include <QLineEdit>

void SetBackground(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    // An invalid colour takes the Base of a default-built QPalette, which is the application's
    // standard one.
    palette.setColor(QPalette::Base, colour.isValid() ? colour : QPalette().color(QPalette::Base));
    box->setPalette(palette);
}

QColor Background(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

void SetTextColour(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}
