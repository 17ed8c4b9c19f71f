// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing the report into a PDF file through the toolkit's own printing, and reading the
// pages back as text with pdftotext (poppler-utils).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dynlib.h>
#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/app_frame.h"
#include "app/print_settings.h"

namespace guitest {

// The few GTK calls that reach what wx does not show: the native print settings and GTK's own
// print dialog. Looked up in the running program, which has GTK loaded through wx.
struct GtkCalls {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    void (*setSetting)(GtkPrintSettings*, const char*, const char*) = nullptr;
    List* (*listToplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    const char* (*widgetName)(void*) = nullptr;
    void* (*selectedPrinter)(void*) = nullptr;
    const char* (*printerName)(void*) = nullptr;
    void (*respond)(void*, int) = nullptr;

    GtkCalls() {
        wxDynamicLibrary program;
        program.Attach(wxDynamicLibrary::GetProgramHandle());
        Look(program, "gtk_print_settings_set", setSetting);
        Look(program, "gtk_window_list_toplevels", listToplevels);
        Look(program, "g_list_free", freeList);
        Look(program, "gtk_widget_get_name", widgetName);
        Look(program, "gtk_print_unix_dialog_get_selected_printer", selectedPrinter);
        Look(program, "gtk_printer_get_name", printerName);
        Look(program, "gtk_dialog_response", respond);
        program.Detach();
    }
    bool Complete() const {
        return setSetting && listToplevels && freeList && widgetName && selectedPrinter &&
               printerName && respond;
    }

    // GTK's print dialog if one is open.
    void* PrintDialog() const {
        void* found = nullptr;
        List* windows = listToplevels();
        for (List* w = windows; w && !found; w = w->next) {
            if (std::string(widgetName(w->data)) == "GtkPrintUnixDialog") {
                found = w->data;
            }
        }
        freeList(windows);
        return found;
    }

private:
    template <class F>
    static void Look(const wxDynamicLibrary& program, const char* name, F& call) {
        call = reinterpret_cast<F>(program.GetSymbol(name));
    }
};

// File > Print into a PDF file, with no printer and no person: the printer is GTK's own
// "Print to File" and the file is named in the print settings. GTK prints to that printer only
// from its print dialog (without one it passes over printers that are not real), so the
// dialog is answered "Print" from a timer as soon as it has selected the printer.
inline bool PrintToPdf(AppFrame* frame, const wxString& path) {
    static const GtkCalls gtk;
    if (!gtk.Complete()) {
        ADD_FAILURE() << "GTK's print calls cannot be reached";
        return false;
    }
    g_printData->SetPrinterName("Print to File");
    g_printData->ConvertToNative();
    GtkPrintSettings* settings =
        static_cast<wxGtkPrintNativeData*>(g_printData->GetNativeData())->GetPrintConfig();
    gtk.setSetting(settings, "output-uri", ("file://" + path).utf8_str());
    gtk.setSetting(settings, "output-file-format", "pdf");

    constexpr int kGtkResponseOk = -5;
    constexpr int kGtkResponseCancel = -6;
    bool answered = false;
    wxStopWatch watch;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        void* dialog = gtk.PrintDialog();
        if (!dialog) {
            return;
        }
        void* printer = gtk.selectedPrinter(dialog);
        if (printer && std::string(gtk.printerName(printer)) == "Print to File") {
            answered = true;
            gtk.respond(dialog, kGtkResponseOk);
        } else if (watch.Time() > 10000) {
            gtk.respond(dialog, kGtkResponseCancel);  // never wait for a person
        }
    });
    answer.Start(100);
    wxLogStderr toStderr;  // a print error would otherwise wait in a message box
    wxLog* previous = wxLog::SetActiveTarget(&toStderr);
    wxCommandEvent print(wxEVT_MENU, wxID_PRINT);
    frame->ProcessWindowEvent(print);
    wxLog::SetActiveTarget(previous);
    answer.Stop();
    return answered;
}

// The text of each page of a PDF file, as pdftotext lays it out; empty when the file cannot be
// read (yet: the toolkit may still be writing it).
inline std::vector<std::string> PdfPages(const wxString& path) {
    const std::string command = "pdftotext -layout '" + path.utf8_string() + "' - 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return {};
    }
    std::string text;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        text.append(chunk, got);
    }
    if (pclose(pipe) != 0) {
        return {};
    }
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

// Waits up to ten seconds for the toolkit to finish writing the file.
inline std::vector<std::string> WaitForPdfPages(const wxString& path) {
    wxStopWatch watch;
    for (;;) {
        wxTheApp->Yield(true);
        std::vector<std::string> pages = PdfPages(path);
        if (!pages.empty() || watch.Time() > 10000) {
            return pages;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace guitest
