#include "slotsbyname.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QObject>

#include <algorithm>

namespace Platform {

namespace {

Q_LOGGING_CATEGORY(lcSlotsByName, "quorv.slotsbyname")

// The method itself where it is a clone that a default argument made: clones follow their
// original.
int OriginalOf(const QMetaObject* meta, int index)
{
    while (index > 0 && (meta->method(index).attributes() & QMetaMethod::Cloned))
        --index;
    return index;
}

// The signal of sender that the rest of a slot's signature names ("clicked()"): the one of that
// signature, or else the first whose signature begins with the rest's up to its ")". -1 for none.
int SignalFor(const QObject* sender, const QByteArray& rest)
{
    const QMetaObject* meta = sender->metaObject();
    const int exact = meta->indexOfSignal(rest.constData());
    if (exact >= 0)
        return OriginalOf(meta, exact);
    const QByteArray stem = rest.left(rest.size() - 1);
    QList<QByteArray> compatible;
    int first = -1;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.methodSignature().startsWith(stem)) {
            if (first < 0)
                first = i;
            compatible << method.methodSignature();
        }
    }
    if (compatible.size() > 1)
        qCWarning(lcSlotsByName) << "ConnectSlotsByName: Connecting slot" << rest
                                 << "with the first of the following compatible signals:" << compatible;
    return first;
}

} // namespace

void ConnectSlotsByName(QObject* receiver)
{
    const QMetaObject* meta = receiver->metaObject();
    const QObjectList objects = receiver->findChildren<QObject*>() << receiver;
    QHash<QByteArray, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QByteArray name = objects[i]->objectName().toLatin1();
        if (!name.isEmpty())
            byName[name] << i;
    }
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        const QByteArray signature = slot.methodSignature();
        if (!signature.startsWith("on_"))
            continue;
        // The objects whose name the slot's name continues with "_", in the order of objects.
        QList<std::pair<qsizetype, qsizetype>> named; // object, length of its name
        for (qsizetype end = signature.indexOf('_', 4); end > 0; end = signature.indexOf('_', end + 1)) {
            for (qsizetype object : byName.value(signature.mid(3, end - 3)))
                named.append({object, end - 3});
        }
        std::sort(named.begin(), named.end());
        bool found = false;
        for (const auto& [object, length] : named) {
            const QObject* sender = objects[object];
            const int signal = SignalFor(sender, signature.mid(3 + length + 1));
            if (signal >= 0
                && QObject::connect(sender, sender->metaObject()->method(signal), receiver, slot)) {
                found = true;
                break;
            }
        }
        if (found) {
            // The slot's clones are its own: connected once.
            while (meta->method(i + 1).attributes() & QMetaMethod::Cloned)
                ++i;
        } else if (!(slot.attributes() & QMetaMethod::Cloned)) {
            const qsizetype paren = signature.indexOf('(');
            if (signature.lastIndexOf('_', paren - 1) > 3)
                qCWarning(lcSlotsByName, "ConnectSlotsByName: No matching signal for %s", signature.constData());
        }
    }
}

} // namespace Platform
