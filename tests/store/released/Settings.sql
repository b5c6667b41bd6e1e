-- Settings.sql as release 1.2.0 installed it, kept unchanged: databases made by it must keep opening.
-- The contribution settings database Settings.mdb: table Setup with its one record.
-- Percentages are the number of percent (1 means 1 %); UIFLimit is Rand per month.
-- The installer runs this on a new or an existing file: it adds what is missing and never changes a value.
-- A new installation starts with the 2009/2010 rates: UIF 1 % for employee and employer on remuneration up
-- to R 12 478 a month, skills levy 1 %, no pension or provident fund contributions.

CREATE TABLE IF NOT EXISTS Setup (
    PensionCont REAL NOT NULL DEFAULT 0,
    EmployerPenCont REAL NOT NULL DEFAULT 0,
    EmployeeUIF REAL NOT NULL DEFAULT 1,
    EmployerUIF REAL NOT NULL DEFAULT 1,
    SkillLevy REAL NOT NULL DEFAULT 1,
    ProvCont REAL NOT NULL DEFAULT 0,
    EmployerProvCont REAL NOT NULL DEFAULT 0,
    UIFLimit REAL NOT NULL DEFAULT 12478
);
INSERT INTO Setup (PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, ProvCont,
                   EmployerProvCont, UIFLimit)
SELECT 0, 0, 1, 1, 1, 0, 0, 12478 WHERE NOT EXISTS (SELECT 1 FROM Setup);
