"""Prints what xlrd reads of an Excel 97-2003 workbook, as JSON: each
sheet's name and size, its column widths and row heights (in twips) and every cell that is not empty
with its type, value, number format, font and horizontal alignment."""
import json
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheets = []
for sheet in book.sheets():
    cells = []
    for row in range(sheet.nrows):
        for column in range(sheet.ncols):
            cell = sheet.cell(row, column)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            xf = book.xf_list[cell.xf_index]
            font = book.font_list[xf.font_index]
            number_format = book.format_map.get(xf.format_key)
            cells.append({
                "row": row,
                "column": column,
                "type": cell.ctype,
                "value": cell.value,
                "format": number_format.format_str if number_format else "",
                "font": font.name,
                "points": font.height / 20,
                "bold": font.weight >= 700,
                "colour": font.colour_index,
                "align": xf.alignment.hor_align,
            })
    widths = {str(column): info.width for column, info in sheet.colinfo_map.items()}
    heights = {str(row): info.height for row, info in sheet.rowinfo_map.items()}
    sheets.append({"name": sheet.name, "rows": sheet.nrows, "columns": sheet.ncols,
                   "widths": widths, "heights": heights, "cells": cells})
sys.stdout.reconfigure(encoding="utf-8")
print(json.dumps({"biff": book.biff_version, "codepage": book.codepage, "sheets": sheets},
                 ensure_ascii=False))
