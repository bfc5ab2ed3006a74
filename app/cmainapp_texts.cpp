// The native text table of the PDF fonts, held by the application object and filled once at
// construction; the rows and lookups live with the PDF engine.
#include "cmainapp.h"

int CMainApp::AddTextEntry(const QString& key, const QString& hexPairs)
{
    return TextTable::AddTextEntry(m_textTable, key, hexPairs);
}

void CMainApp::BuildChineseTexts() { TextTable::BuildChineseTexts(m_textTable); }

void CMainApp::BuildJapaneseTexts() { TextTable::BuildJapaneseTexts(m_textTable); }

QString CMainApp::FindText(const QString& text, QByteArray& native) const
{
    return TextTable::FindText(m_textTable, text, native);
}

QString CMainApp::FindTextHex(const QString& text) const { return TextTable::FindTextHex(m_textTable, text); }

QString CMainApp::TextToHex(const QString& text) { return TextTable::TextToHex(text); }

QString CMainApp::HexToText(const QString& hexDigits) { return TextTable::HexToText(hexDigits); }
