/*
 * Both functions show one modal box and turn the clicked button into an answer; the shorter one
 * wraps the longer. Any outcome other than a click on Yes or the third button counts as Keep.
 */
#include "ui/Question.h"

#include <QMessageBox>
#include <QPushButton>

bool AskBeforeProceeding(QWidget* parent, const QString& title, const QString& text, const QString& proceed,
                         const QString& keep)
{
    // Six arguments select the other overload. The empty label leaves out the third button, so
    // OtherWay cannot come back.
    return AskBeforeProceeding(parent, title, text, proceed, {}, keep) == ProceedAnswer::Proceed;
}

ProceedAnswer AskBeforeProceeding(QWidget* parent, const QString& title, const QString& text,
                                  const QString& proceed, const QString& otherWay, const QString& keep)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    if (!proceed.isEmpty())
        box.button(QMessageBox::Yes)->setText(proceed);
    if (!keep.isEmpty())
        box.button(QMessageBox::No)->setText(keep);
    QPushButton* other = otherWay.isEmpty() ? nullptr : box.addButton(otherWay, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // The null test matters: with no third button and no clicked button, two null pointers would
    // compare equal and report OtherWay.
    if (other && box.clickedButton() == other)
        return ProceedAnswer::OtherWay;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? ProceedAnswer::Proceed : ProceedAnswer::Keep;
}
