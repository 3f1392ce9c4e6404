// The browser host: the calculators on the page's DOM. The JavaScript module
// owns the controls and gives the ten control operations; this side holds
// the calculators and runs a page's creation and its OK. There is one page
// at a time, so the operations need no page window.
#include "page_table.h"

#define FROM_PAGE(name) __attribute__((import_module("page"), import_name(#name)))
#define TO_PAGE(name) extern "C" __attribute__((export_name(#name)))

extern "C" {
FROM_PAGE(IsButtonChecked) int PageIsButtonChecked(int id);
FROM_PAGE(CheckButton) void PageCheckButton(int id);
FROM_PAGE(AddUnitText) void PageAddUnitText(int id, const char *text);
FROM_PAGE(SelectUnitText) void PageSelectUnitText(int id, const char *text);
FROM_PAGE(GetUnitSelection) int PageGetUnitSelection(int id);
FROM_PAGE(GetFieldText) int PageGetFieldText(int id, char *buffer, int size);
FROM_PAGE(SetFieldText) void PageSetFieldText(int id, const char *text);
FROM_PAGE(SetPageText) void PageSetPageText(const char *text);
FROM_PAGE(ShowErrorBox) void PageShowErrorBox(const char *title, const char *text);
FROM_PAGE(FocusControl) void PageFocusControl(int id);
}

static bool BrowserIsButtonChecked(PageWindow, int id)
{
    return PageIsButtonChecked(id) != 0;
}
static void BrowserCheckButton(PageWindow, int id)
{
    PageCheckButton(id);
}
static void BrowserAddUnitText(PageWindow, int id, const char *text)
{
    PageAddUnitText(id, text);
}
static void BrowserSelectUnitText(PageWindow, int id, const char *text)
{
    PageSelectUnitText(id, text);
}
static int BrowserGetUnitSelection(PageWindow, int id)
{
    return PageGetUnitSelection(id);
}
static void BrowserSetFieldText(PageWindow, int id, const char *text)
{
    PageSetFieldText(id, text);
}
static void BrowserSetPageText(PageWindow, const char *text)
{
    PageSetPageText(text);
}
static void BrowserShowErrorBox(PageWindow, const char *title, const char *text)
{
    PageShowErrorBox(title, text);
}
static void BrowserFocusControl(PageWindow, int id)
{
    PageFocusControl(id);
}

// The page writes at most FieldTextSize - 1 bytes and the terminating zero.
static int BrowserGetFieldText(PageWindow, int id, char *buffer)
{
    return PageGetFieldText(id, buffer, FieldTextSize);
}

static const PageControls BrowserPageControls = {
    BrowserIsButtonChecked, BrowserCheckButton,  BrowserAddUnitText, BrowserSelectUnitText, BrowserGetUnitSelection,
    BrowserGetFieldText,    BrowserSetFieldText, BrowserSetPageText, BrowserShowErrorBox,   BrowserFocusControl,
};

// The About page has no calculator.
static const CalculatorPage *CalculatorOf(int number)
{
    return number >= 0 && number < PageCount ? PageTable[number].calculator : nullptr;
}

TO_PAGE(CreatePage) void CreatePage(int number)
{
    if (const CalculatorPage *calculator = CalculatorOf(number))
        calculator->Create(Page{&BrowserPageControls, nullptr});
}

TO_PAGE(ComputePage) int ComputePage(int number)
{
    const CalculatorPage *calculator = CalculatorOf(number);
    return calculator ? calculator->Compute(Page{&BrowserPageControls, nullptr}) : 0;
}
