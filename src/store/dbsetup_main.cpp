// salvero-dbsetup DATABASE SCHEMA.sql
// Makes the database when it is absent, or adds the tables and records it lacks; never changes a value.
// The build runs it for Settings.mdb and Crysprin.mdb in the application folder.
#include "store/DatabaseSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: salvero-dbsetup DATABASE SCHEMA.sql\n";
        return 2;
    }
    QFile schema(args[2]);
    if (!schema.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "salvero-dbsetup: cannot read " << args[2] << ": " << schema.errorString() << "\n";
        return 1;
    }
    const auto outcome = salvero::SetUpDatabase(args[1], QString::fromUtf8(schema.readAll()));
    if (!outcome) {
        err << "salvero-dbsetup: " << salvero::DescribeStoreError(outcome.Error());
        if (!outcome.Error().detail.isEmpty())
            err << " (" << outcome.Error().detail << ")";
        err << "\n";
        return 1;
    }
    if (outcome.Value() == salvero::SetupOutcome::Created)
        QTextStream(stdout) << "salvero-dbsetup: created " << args[1] << "\n";
    return 0;
}
