#pragma once
// Monnexa's window: five independent rows, each converting between a euro box and a franc
// box as the user types in either.
#include <QWidget>
#include <array>

class QLineEdit;

namespace Monnexa {

class frmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbLignes = 5;

    explicit frmMain(QWidget* parent = nullptr);
    // The window's load: placed at the top-left corner above other windows.
    void Form_Load();

    void Euros_Change(int i);
    void Francs_Change(int i);

    std::array<QLineEdit*, NbLignes> Euros{};
    std::array<QLineEdit*, NbLignes> Francs{};

private:
    // Set while the window loads and while a conversion writes its result, so that the
    // result's own change does not convert back over what the user typed.
    bool EnCours = false;
};

// The program's start-up once its application object exists (Plateforme::PrepareOutil).
void PrepareApplication();

} // namespace Monnexa
