#pragma once

#include <string>

// The batch tool's benchmark inputs, written the way a payroll export writes them. The benchmarks run a
// million lines of each; the output test runs a few thousand and compares the answers byte for byte.
namespace salvero::bench {

// tax-scale lines, all alike.
inline std::string TaxScaleLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "{\"id\": " + std::to_string(i) +
                ", \"calculator\": \"tax-scale\", \"inputs\": {\"TaxableIncome\": 287345.67, \"Age\": 44}}\n";
    return text;
}

// monthly-check lines whose amounts and periods vary so that every bracket and both date checks' outcomes
// are met.
inline std::string MonthlyCheckLines(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 260);
    for (int i = 0; i < count; ++i) {
        const int rem = 3000 + (i * 7919) % 60000;
        const int startDay = 1 + i % 15;
        text += "{\"id\": ";
        text += std::to_string(i);
        text += ", \"calculator\": \"monthly-check\", \"inputs\": {\"Age\": ";
        text += std::to_string(20 + i % 60);
        text += ", \"Rem\": ";
        text += std::to_string(rem);
        text += ", \"Com\": ";
        text += std::to_string(i % 3 == 0 ? 1500 : 0);
        text += ", \"Bon\": ";
        text += std::to_string(i % 12 == 0 ? rem : 0);
        text += ", \"Trav\": 2500, \"Med\": 900, \"Pen\": 1200, \"RA\": 300, \"S\": \"";
        if (startDay < 10)
            text += '0';
        text += std::to_string(startDay);
        text +=
            "/06/2009\", \"E\": \"30/06/2009\", \"EmployeeUIF\": 1, \"EmployerUIF\": 1, \"SkillLevy\": 1, "
            "\"UIFLimit\": 12478}}\n";
    }
    return text;
}

// A monthly payroll as a spreadsheet saves it with South African regional settings: a byte-order mark,
// semicolons, an id column, decimal commas where a figure has decimals.
inline std::string MonthlyCheckCsv(int count) {
    std::string text = "\xEF\xBB\xBFid;Age;Rem;Com;Bon;Trav;Med;Pen;RA;S;E\r\n";
    text.reserve(static_cast<std::size_t>(count) * 60);
    for (int i = 0; i < count; ++i) {
        const int rem = 3000 + (i * 7919) % 60000;
        text += "emp-" + std::to_string(i) + ";" + std::to_string(20 + i % 60) + ";" + std::to_string(rem) +
                ";" + (i % 3 == 0 ? "1500" : "0") + ";" + (i % 12 == 0 ? std::to_string(rem) : "0") +
                ";2500;900;1200;300;01/06/2009;30/06/2009\r\n";
    }
    return text;
}

// salvero-monthly lines, each with its own required net.
inline std::string SalveroMonthlyLines(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 300);
    for (int i = 0; i < count; ++i) {
        const double net = 4000.0 + (i % 40000) * 1.37;
        text += "{\"id\": " + std::to_string(i) +
                ", \"calculator\": \"salvero-monthly\", \"inputs\": {\"Age\": 40, \"NetReq\": " +
                std::to_string(net) +
                ", \"MedAidCont\": 450, \"MedAidContCC\": 1600, \"PMems\": 2, \"AddBens\": 1, "
                "\"PensionCont\": 7.5, "
                "\"EmployerPenCont\": 10, \"EmployeeUIF\": 1, \"EmployerUIF\": 1, \"SkillLevy\": 1, "
                "\"UIFLimit\": 12478}}\n";
    }
    return text;
}

} // namespace salvero::bench
