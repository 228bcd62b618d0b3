#pragma once
// A sizing window whose set-up answers as the test says, standing in for "frmSearch".
#include <QDialog>

class FakeSizingWindow : public QDialog {
    Q_OBJECT

public:
    explicit FakeSizingWindow(bool ready, QWidget *parent = nullptr) : QDialog(parent), ready_(ready)
    {
        setObjectName(QStringLiteral("frmSearch"));
    }

    Q_INVOKABLE bool SearchSetup(int)
    {
        ++setups;
        return ready_;
    }

    int setups = 0;

private:
    bool ready_;
};
