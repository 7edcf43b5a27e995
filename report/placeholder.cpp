int radeff_report_placeholder = 0;
