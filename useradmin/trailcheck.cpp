/*
 * Checks the day files of the audit trail against the head record and settles writes that were cut
 * short. CheckTrail splits the readable days into entries, sorts them by number and walks the
 * chain of seals, while a Findings object adds what is wrong to the state it refers to. TakeAsItIs
 * turns such a state into a head that acknowledges it. ResolveAppend and ResolveSave change the
 * head in memory; writing it back and cutting the day file are left to the caller.
 */
#include "trailcheck.h"

#include "audittext.h"
#include "integrity.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

const QString CheckFailed = QStringLiteral("Audit trail check failed: ");

struct Entry
{
    QString file;
    AuditText::Item item;
};

class Findings
{
public:
    Findings(const TrailHead& head, TrailState& state)
        : m_head(head)
        , m_state(state)
    {
    }

    // A damaged piece, told by its place and known again by its text.
    void Piece(const QString& file, int index, const QString& what, const QByteArray& text)
    {
        TrailFinding finding;
        finding.text = QString("entry %1 of %2 %3").arg(index + 1).arg(file, what);
        finding.file = file;
        finding.index = index;
        // The key covers file name, place and text, so an acknowledgement lapses as soon as the
        // piece changes or moves.
        finding.key = QString::fromLatin1(
            QCryptographicHash::hash(file.toUtf8() + '\n' + QByteArray::number(index) + '\n' + text,
                                     QCryptographicHash::Sha256)
                .toHex());
        finding.acknowledged = m_head.accepted.contains(finding.key);
        m_state.findings.append(finding);
    }

    void Unreadable(const DayFile& day)
    {
        // The error text stands in for the damaged bytes in the key, so an acknowledgement holds
        // while the file fails with the same error. The wording Piece gives is replaced just
        // after.
        Piece(day.name, 0, QString(), day.error.toUtf8());
        m_state.findings.last().text = day.name + " cannot be read (" + day.error + ")";
        m_state.findings.last().unreadable = true;
    }

    // Entries first to last are missing; before is the entry found just before them, after the
    // one just after them.
    void Gap(qint64 first, qint64 last, const Entry* before, const Entry* after)
    {
        TrailFinding finding;
        finding.gapFirst = first;
        finding.gapLast = last;
        finding.acknowledged = m_head.IsAccepted(first, last);
        const QString which = first == last ? QString("entry #%1 missing").arg(first)
                                            : QString("entries #%1 to #%2 missing").arg(first).arg(last);
        // The gap stands one place past the entry found before it: after index 2 it gets index 3,
        // while the text, counting from 1, says "after entry 3".
        if (before) {
            finding.file = before->file;
            finding.index = before->item.index + 1;
            finding.text = which + QString(" after entry %1 of %2").arg(before->item.index + 1).arg(before->file);
        } else if (after) {
            finding.file = after->file;
            finding.index = after->item.index;
            finding.text = which + QString(" before entry %1 of %2").arg(after->item.index + 1).arg(after->file);
        } else {
            finding.text = which + " (no entry left)";
        }
        m_state.findings.append(finding);
    }

private:
    const TrailHead& m_head;
    TrailState& m_state;
};

// The pieces of one day file, and their order: in a file each entry follows the one written
// before it.
void ReadDay(const DayFile& day, Findings& findings, QList<Entry>& entries)
{
    const QList<AuditText::Item> items = AuditText::ParseDay(day.bytes);
    QList<qint64> order;
    for (const AuditText::Item& item : items) {
        if (item.IsEntry())
            order.append(item.sequence);
    }
    QList<qint64> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // With the numbers 1 2 5 3 4 the sorted list first differs at position 2, so entry 5 is named,
    // and just that one. For a file in order the result is the list's size, which position never
    // reaches.
    const qsizetype firstMoved = std::mismatch(order.begin(), order.end(), sorted.begin()).first - order.begin();
    qsizetype position = 0;
    for (const AuditText::Item& item : items) {
        if (!item.IsEntry()) {
            // The piece does not join the entries, so CheckTrail may also report its number as
            // missing.
            findings.Piece(day.name, item.index, "is not a whole entry", item.text);
            continue;
        }
        if (position++ == firstMoved)
            findings.Piece(day.name, item.index, "is out of order", item.text);
        entries.append({day.name, item});
    }
}

} // namespace

QString TrailState::Problem() const
{
    for (const TrailFinding& finding : findings) {
        if (!finding.acknowledged)
            return CheckFailed + finding.text;
    }
    return QString();
}

int TrailState::FirstBroken(const QString& file) const
{
    int first = -1;
    for (const TrailFinding& finding : findings) {
        if (finding.file == file && (first < 0 || finding.index < first))
            first = finding.index;
    }
    return first;
}

TrailState CheckTrail(const QList<DayFile>& days, const TrailHead& head)
{
    TrailState state;
    Findings findings(head, state);
    QList<Entry> entries;
    for (const DayFile& day : days) {
        if (day.error.isEmpty())
            ReadDay(day, findings, entries);
        else
            findings.Unreadable(day);
    }
    // The order of writing; entries of one number keep the order of their files.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.item.sequence < b.item.sequence; });
    // Without a head the highest number found counts as the last written, so neither a missing end
    // nor an entry past it is reported.
    const qint64 written = head.sequence < 0 ? (entries.isEmpty() ? 0 : entries.last().item.sequence) : head.sequence;
    // Each entry chains to the first entry of the number before it; a number found again is a
    // copy. Numbers missing among the entries found are missing whatever the head says: an older
    // head copied back does not hide them.
    qint64 expected = 1;
    const Entry* before = nullptr;
    for (const Entry& entry : entries) {
        const AuditText::Item& item = entry.item;
        if (item.sequence == state.lastSequence) {
            findings.Piece(entry.file, item.index, "repeats an earlier entry", item.text);
            continue;
        }
        if (item.sequence > expected)
            findings.Gap(expected, item.sequence - 1, before, &entry);
        expected = item.sequence + 1;
        const QByteArray seal = AuditText::Seal(entry.file, item.sequence, state.lastSeal, item.header, item.message);
        if (!Integrity::SameBytes(seal, item.seal))
            findings.Piece(entry.file, item.index, "does not verify", item.text);
        if (item.sequence > written)
            findings.Piece(entry.file, item.index,
                           QString("(#%1) is past the last one written (#%2)").arg(item.sequence).arg(written),
                           item.text);
        state.lastSequence = item.sequence;
        // The seal as found is kept, not the one computed: when only a message was altered, that
        // entry alone fails and the next one still verifies.
        state.lastSeal = item.seal;
        before = &entry;
    }
    // Entries missing at the end show only through the head: with 10 written and 8 the last found,
    // 9 to 10 are reported.
    if (expected <= written)
        findings.Gap(expected, written, before, nullptr);
    // The sort is stable because a gap and the entry after it can share file and place; the gap
    // was found first and stays first.
    std::stable_sort(state.findings.begin(), state.findings.end(), [](const TrailFinding& a, const TrailFinding& b) {
        if (a.unreadable != b.unreadable)
            return a.unreadable;
        return a.file != b.file ? a.file < b.file : a.index < b.index;
    });
    return state;
}

TrailHead TakeAsItIs(const TrailHead& head, const TrailState& state)
{
    TrailHead next = head;
    // Both lists are rebuilt from the findings, so acknowledgements of things no longer found are
    // dropped.
    next.accepted.clear();
    next.gaps.clear();
    for (const TrailFinding& finding : state.findings) {
        if (finding.key.isEmpty())
            next.gaps.append({finding.gapFirst, finding.gapLast});
        else if (!next.accepted.contains(finding.key))
            next.accepted.append(finding.key);
    }
    // With 10 written and 8 the last found, the next entry is number 11 but chains to the seal of
    // 8, just as CheckTrail will walk it.
    next.sequence = qMax(head.sequence, state.lastSequence);
    next.seal = state.lastSeal;
    next.pendingFile.clear();
    next.pendingSize = 0;
    next.pendingGeneration = 0;
    return next;
}

QString ResolveAppend(TrailHead& head, const QByteArray& bytes, qint64* truncateTo)
{
    const qint64 number = head.sequence + 1;
    const QString file = head.pendingFile;
    const QByteArray tail = bytes.mid(head.pendingSize);
    const QList<AuditText::Item> items = AuditText::ParseDay(tail);
    // The bytes past the old size must be exactly the next entry and its blank line. With
    // pendingSize 500 and a file of 560 bytes, a broken tail gives truncateTo 500; at 500 bytes
    // nothing was written and it is -1.
    const bool whole = bytes.size() >= head.pendingSize && items.size() == 1 && items[0].sequence == number
        && tail == items[0].text + "\n\n"
        && Integrity::SameBytes(AuditText::Seal(file, number, head.seal, items[0].header, items[0].message),
                                items[0].seal);
    *truncateTo = !whole && bytes.size() > head.pendingSize ? head.pendingSize : -1;
    head.pendingFile.clear();
    head.pendingSize = 0;
    if (!whole)
        return QString("Interrupted write rolled back: entry #%1 of %2").arg(number).arg(file);
    head.sequence = number;
    head.seal = items[0].seal;
    return QString("Interrupted write completed: entry #%1 of %2").arg(number).arg(file);
}

QString ResolveSave(TrailHead& head, qint64 fileGeneration)
{
    const qint64 generation = head.pendingGeneration;
    head.pendingGeneration = 0;
    // With generation 7 and 8 announced, a file at 8 completes the save and one at 7 rolls it
    // back, as does the -1 CurrentGeneration gives when it has no file to take.
    if (fileGeneration != generation)
        return QString("Interrupted write rolled back: user file generation %1").arg(generation);
    head.generation = generation;
    return QString("Interrupted write completed: user file generation %1").arg(generation);
}
