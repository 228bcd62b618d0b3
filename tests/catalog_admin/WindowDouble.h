#pragma once
// A stand-in for a window the catalog windows open by name: it records the properties it was given
// before Load(), that Load() ran, and the system it was opened on.

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace catalog_test {

struct OpenedWindow {
    QString name;
    QVariantMap properties; // dynamic properties set before Load()
    bool loaded = false;
    std::int32_t systemId = 0;
    QString systemName;
};

class WindowDouble : public QDialog {
    Q_OBJECT
public:
    WindowDouble(const QString &name, std::vector<OpenedWindow> &log, QWidget *parent) : QDialog(parent), log_(log)
    {
        setObjectName(name);
        auto *print = new QPushButton(QStringLiteral("Print Performance Curve"), this);
        print->setObjectName(QStringLiteral("cmdPrint"));
        print->setVisible(false);
        // A window given no system (a printer) takes the one its opener holds.
        log_.push_back({name, {}, false, parent ? parent->property("SystemID").toInt() : 0, {}});
        index_ = log_.size() - 1;
    }
    Q_INVOKABLE void Load()
    {
        OpenedWindow &w = log_[index_];
        w.loaded = true;
        for (const QByteArray &name : dynamicPropertyNames())
            w.properties.insert(QString::fromLatin1(name), property(name.constData()));
        // The system the opener gives.
        if (property("SystemID").isValid())
            w.systemId = property("SystemID").toInt();
        w.systemName = property("SystemName").toString();
    }

private:
    std::vector<OpenedWindow> &log_;
    std::size_t index_ = 0;
};

} // namespace catalog_test
