#pragma once
// A line box that holds a value of any length, as a table file does: Qt's own limit of
// 32,767 characters would cut a long paste without a word.
#include <QComboBox>
#include <QLineEdit>
#include <limits>

inline void SaisieSansLimite(QLineEdit* w) {
    if (w) w->setMaxLength(std::numeric_limits<int>::max());
}

// An editable list box: its line box.
inline void SaisieSansLimite(QComboBox* w) {
    if (w) SaisieSansLimite(w->lineEdit());
}
