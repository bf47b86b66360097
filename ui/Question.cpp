#include "ui/Question.h"

#include <QMessageBox>
#include <QPushButton>

bool AskBeforeProceeding(QWidget* parent, const QString& title, const QString& text, const QString& proceed,
                         const QString& keep)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    if (!proceed.isEmpty())
        box.button(QMessageBox::Yes)->setText(proceed);
    if (!keep.isEmpty())
        box.button(QMessageBox::No)->setText(keep);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
