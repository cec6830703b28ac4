#!/usr/bin/env python3
"""Writes the analysis file fixtures fan.DMC and pump.DMC byte for byte.

The files are spelled out here line by line, independently of the program's
writer, so that the writer tests compare against the file layout itself.
Run from this folder: python3 make_fixtures.py
"""

# (number, name, unit, value text) of the 59 parameters.
COMMON = [
    (1, "Hours per day", "", "24"),
    (2, "Days per week", "", "7.0"),
    (3, "Weeks per year", "", "52"),
    (4, "Electricity cost", "ct", "0.100"),
    (5, "Motor Power", "", "50.0"),
    (6, "Motor Efficiency", "%", "90.0"),
    (7, "Drive Efficiency", "%", "96.0"),
    (8, "Utility Incentive", "", "0"),
    (9, "Drive Cost", "", "15000"),
    (10, "% Time @ 100%", "%", "0"),
    (11, "% Time @ 90%", "%", "3"),
    (12, "% Time @ 80%", "%", "9"),
    (13, "% Time @ 70%", "%", "21"),
    (14, "% Time @ 60%", "%", "23"),
    (15, "% Time @ 50%", "%", "23"),
    (16, "% Time @ 40%", "%", "16"),
    (17, "% Time @ 30%", "%", "5"),
    (18, "% Time @ 20%", "%", "0"),
    (19, "% Time @ 10%", "%", "0"),
    (20, "Design Head", "in.wg", "4.00"),
    (21, "Static Setpoint Head", "in.wg", "0.80"),
    (22, "Shaft HP", "", "50.0"),
    (23, "Removed Pressure Drop with Drive", "in.wg", "0.40"),
    (24, "Fan Curve Efficiency", "", "85.0"),
    (25, "Drive HP", "", "50.0"),
    (26, "Installation CI", "$", "0"),
    (27, "Startup CI", "$", "0"),
    (28, "Equipment CI", "$", "0"),
    (29, "Other 1 CI", "$", "0"),
    (30, "Other 2 CI", "$", "0"),
    (31, "Installation DI", "$", "0"),
    (32, "Startup DI", "$", "0"),
    (33, "Equipment DI", "$", "0"),
    (34, "Other 1 DI", "$", "0"),
    (35, "Other 2 DI", "$", "0"),
    (36, "Maintencance CA", "$", "0"),
    (37, "Other 1 CA", "$", "0"),
    (38, "Other 2 CA", "$", "0"),
    (39, "Other 3 CA", "$", "0"),
    (40, "Maintencance CA", "$", "0"),
    (41, "Other 1 DA", "$", "0"),
    (42, "Other 2 DA", "$", "0"),
    (43, "Other 3 DA", "$", "0"),
    (44, "Fan curve eff. @ design point", "", "85.0"),
    (45, "Fan curve eff. @ Peak eff. point", "", "85.0"),
    (46, "Fan curve eff. @ Add .Peak eff. point", "", "68.0"),
    (47, "Fan curve eff. @ Control Curve Eff.", "", "85.0"),
    (48, "Fan curve eff. @ Add. Control Curve", "", "76.5"),
    (49, "Design Point Flow", "cfm", "67596.00"),
    (50, "Peak Eff Point Flow", "cfm", "67596.00"),
    (51, "Add Eff Point Flow", "cfm", "33798.00"),
    (52, "At Peak Pressure Flow", "cfm", "0.00"),
    (53, "Design Point Flow", "cfm", "67596.00"),
    (54, "Add Curve Flow", "cfm", "135193.00"),
    (55, "At Peak Pressure Pressure", "in.wg", "0.00"),
    (56, "Design Point Pressure", "in.wg", "0.00"),
    (57, "Add Curve Pressure", "in.wg", "0.00"),
    (58, "Curve Start Point", "cfm", "0.00"),
    (59, "Curve End Point", "cfm", "135193.00"),
]


def fan_parameters():
    # The start-up set with a few values changed by the test.
    changed = {
        4: "0.125",
        5: "75.5",
        8: "1234",
        20: "3.25",
        49: "50000.00",
    }
    return [(n, name, unit, changed.get(n, value)) for n, name, unit, value in COMMON]


def pump_parameters():
    # The pump set in ft.wg and GPM with a few values changed by the test.
    pump = {
        20: ("ft.wg", "12.50"),
        21: ("ft.wg", "0.80"),
        23: ("ft.wg", "0.40"),
        55: ("ft.wg", "4.80"),
        56: ("ft.wg", "4.00"),
        57: ("ft.wg", "0.00"),
        49: ("GPM", "1500.00"),
        50: ("GPM", "42075.00"),
        51: ("GPM", "21037.00"),
        52: ("GPM", "0.00"),
        53: ("GPM", "42169.00"),
        54: ("GPM", "84338.00"),
        58: ("GPM", "0.00"),
        59: ("GPM", "84338.00"),
    }
    changed = {1: "16", 6: "92.5", 9: "22500"}
    rows = []
    for n, name, unit, value in COMMON:
        if n in pump:
            unit, value = pump[n]
        rows.append((n, name, unit, changed.get(n, value)))
    return rows


def parameter_line(number, name, unit, value):
    value_field = (value + ";").ljust(15)
    return "P%03d=A1-%02d=%s%s%s" % (number, number, value_field, unit.ljust(7), name)


def analysis(app, curve, pressure, flow, power, currency, symbol, flowlock, system,
             project, customer, costs, date, parameters):
    lines = [
        "[FILE INFO]",
        "",
        "FILE TYPE  : VELMORA ENERGY FILE V1.21 BETA 07",
        "DATE       : " + date,
        "",
        "[APPLICATION]", "", app, "",
        "[CURVE]", "", curve, "",
        "[PRESSURE]", "", pressure, "",
        "[FLOW]", "", flow, "",
        "[POWER]", "", power, "",
        "[CURRENCY]", "", currency, "",
        "[CURRENCY-C1]", "", symbol, "",
        "[FLOWLOCK]", "", flowlock, "",
        "[SYSTEM]", "", system, "",
        "[PROJECT NAME]", "", project, "",
        "[CUSTOMER INFO]",
    ]
    lines += customer
    lines.append("[COST INFO]")
    lines += costs
    lines += ["", "[DATA HEAS]", ""]
    lines += [parameter_line(*p) for p in parameters]
    lines += ["", "[INFO]"]
    lines += customer[:4] + customer[5:]
    return "".join(line + "\r\n" for line in lines).encode("cp1251")


FAN = analysis(
    "FAN", "HORIZONTAL", "0", "0", "0", "0", "$", "0", "4", "Test Fan 7",
    ["John Smith", "Chief Engineer", "Acme Ventilation Ltd", "12 High Street", "Unit 4",
     "AB1 2CD", "United Kingdom", "+44 1234 567890", "", "john.smith@example.com"],
    ["Crane hire", "Wiring", "Survey", "Removal", "Filters", "Belts", "Insurance",
     "Inspection", "Cleaning", "Spare parts"],
    "24.05.2024", fan_parameters())

PUMP = analysis(
    "PUMP", "NON-HORIZONTAL", "1", "0", "1", "3", "руб.", "1", "2",
    "Насосная станция №3",
    ["Иванов И.И.", "Главный инженер", "ООО «Тепло»", "ул. Ленина, 1", "",
     "620000", "Россия", "+7 343 000-00-00", "", "ivanov@example.ru"],
    ["Монтаж", "Пусконаладка", "Кабель", "Демонтаж", "Фильтры", "Ремни", "Страховка",
     "Осмотр", "Чистка", "Запчасти"],
    "01.02.2025", pump_parameters())

if __name__ == "__main__":
    with open("fan.DMC", "wb") as f:
        f.write(FAN)
    with open("pump.DMC", "wb") as f:
        f.write(PUMP)
