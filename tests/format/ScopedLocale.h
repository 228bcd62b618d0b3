#pragma once
// Switches the user's locale for one test and puts the previous one back.
#include <QLocale>

class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

    static QLocale CommaLocale() { return QLocale(QLocale::German, QLocale::Germany); }
    static QLocale PointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale previous_;
};
