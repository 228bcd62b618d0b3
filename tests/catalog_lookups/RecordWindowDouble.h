#pragma once
// Stands in for a catalog record window: it has the properties an opener gives (AddFlag, RecordID,
// SystemID, SystemName, CustomMode) and the Load() a real record window offers, and notes what it saw
// when it loaded.
#include <QWidget>

#include <functional>

class RecordWindowDouble : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE setAddFlag)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(qint32 RecordID MEMBER recordId_)
    Q_PROPERTY(qint32 SystemID MEMBER systemId_)
    Q_PROPERTY(QString SystemName MEMBER systemName_)
public:
    struct Seen {
        QString window;
        bool addFlag = false;
        bool customMode = false;
        QString shownRow; // what onLoad returned
        qint32 recordId = 0;
        qint32 systemId = 0;
        QString systemName;
    };

    RecordWindowDouble(const QString &name, std::function<QString()> onLoad, std::vector<Seen> &seen,
                       QWidget *parent = nullptr)
        : QWidget(parent), onLoad_(std::move(onLoad)), seen_(seen)
    {
        setObjectName(name);
    }

    bool AddFlag() const { return addFlag_; }
    void setAddFlag(bool value) { addFlag_ = value; }
    bool CustomMode() const { return customMode_; }
    void setCustomMode(bool value) { customMode_ = value; }

    Q_INVOKABLE void Load()
    {
        seen_.push_back(
            {objectName(), addFlag_, customMode_, onLoad_ ? onLoad_() : QString(), recordId_, systemId_, systemName_});
    }

private:
    std::function<QString()> onLoad_;
    std::vector<Seen> &seen_;
    bool addFlag_ = false;
    bool customMode_ = false;
    qint32 recordId_ = 0;
    qint32 systemId_ = 0;
    QString systemName_;
};
