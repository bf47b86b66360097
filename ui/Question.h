#pragma once
#include <QString>

class QWidget;

// Asks before a step that cannot be undone (replace, delete, import, stop the
// event's sound). The safe answer is the default: Enter or Escape keeps
// things as they are. `proceed` and `keep` name the two buttons (Yes and No
// when empty). True when the user chose to go on.
bool AskBeforeProceeding(QWidget* parent, const QString& title, const QString& text, const QString& proceed = {},
                         const QString& keep = {});

enum class ProceedAnswer { Keep, Proceed, OtherWay };

// As AskBeforeProceeding, with a third button `otherWay` for a way that is
// neither going on nor keeping things; keeping is still the default.
ProceedAnswer AskBeforeProceeding(QWidget* parent, const QString& title, const QString& text,
                                  const QString& proceed, const QString& otherWay, const QString& keep);
